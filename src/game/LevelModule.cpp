#include "src/game/LevelModule.h"

#include "runtime/core/Domain.h"
#include "src/api/UtilsAPI.h"
#include "src/game/GameEvent.h"
#include "src/game/MainBase.h"
#include "src/game/SmartGameModule.h"
#include "src/layout/GameInfo.h"
#include "src/utils/GameUtils.h"

namespace kit {

LevelModule::LevelModule(std::string levelID, std::string swfName)
    : LoaderModule(std::move(swfName)), _levelID(std::move(levelID)) {}

void LevelModule::setContent(std::shared_ptr<GameModuleBase> content) {
    LoaderModule::setContent(content);
    // On the level itself, so the play time is sent before any listener at the holder hears it.
    content->addEventListener(GameEvent::LEVEL_COMPLETE, this, &LevelModule::onLevelComplete);
    dispatchEvent(GameEvent(GameEvent::LEVEL_START));
}

void LevelModule::onLevelComplete(rt::Event&) {
    auto level = content();
    std::int64_t played = rt::getTimer() - moduleStartTime;
    UtilsAPI::track(TRACK_KEY,
                    rt::record({{"id", level->moduleID().value_or("")}, {"value", GameUtils::formatTrackTime(played)}}),
                    true);
}

void LevelModule::quit() {
    if (auto level = content()) level->dispatchEvent(GameEvent(GameEvent::LEVEL_QUIT));
}

void LevelModule::dispose() {
    if (auto level = content()) level->removeEventListener(GameEvent::LEVEL_COMPLETE, this, &LevelModule::onLevelComplete);
    LoaderModule::dispose();
}

void LevelModule::__enterSmartGame__(const std::string& gameID, ResultCallback callback,
                                     std::optional<std::string> actionID) {
    if (GameInfo::debug()) {
        if (callback) callback(true);
        return;
    }
    // Made while the level's code is current, so the answer is dropped with the level's file.
    std::unique_ptr<SmartGameModule::ResultCallback> answer;
    if (callback)
        answer = std::make_unique<SmartGameModule::ResultCallback>(
            std::make_shared<const ResultCallback>(std::move(callback)), content().get());
    // What follows is the framework's own work and must outlive the level's code.
    rt::Domain::Scope programCode(rt::Domain::program());
    auto host = mainBase();
    auto game = host ? host->getSmartGame(gameID) : nullptr;
    if (!game) {
        UtilsAPI::showInfo(SMART_GAME_NOT_FOUND + gameID, TOAST_MS);
        return;
    }
    game->actionID = std::move(actionID);
    game->resultCallBack = std::move(answer);
    host->enterSmartGame(gameID);
}

}  // namespace kit
