/*
 * Records the win or fail reports of a running smart game and answers for them at disposal. Each
 * report overwrites the stored result and is tracked at once. The callback gets only the last one:
 * a fail followed by a win answers true, no report answers false.
 */
#include "src/game/SmartGameModule.h"

#include "src/api/UtilsAPI.h"
#include "src/game/GameEvent.h"
#include "src/utils/GameUtils.h"

namespace kit {

SmartGameModule::SmartGameModule(std::string gameID, std::string swfName)
    : LoaderModule(std::move(swfName)), _gameID(std::move(gameID)) {}

void SmartGameModule::setContent(std::shared_ptr<GameModuleBase> content) {
    // Passed as a copy, because the listeners below still need the pointer.
    LoaderModule::setContent(content);
    content->addEventListener(GameEvent::SMART_GAME_SUCCESS, this, &SmartGameModule::onResult);
    content->addEventListener(GameEvent::SMART_GAME_FAIL, this, &SmartGameModule::onResult);
}

void SmartGameModule::onResult(rt::Event& e) {
    smartGameSuccess = e.type() == GameEvent::SMART_GAME_SUCCESS;
    std::int64_t played = rt::getTimer() - moduleStartTime;
    rt::Value action = actionID ? rt::Value(*actionID) : rt::Value();
    UtilsAPI::track(TRACK_KEY,
                    rt::record({{"id", content()->moduleID().value_or("")},
                                {"value", GameUtils::formatTrackTime(played)},
                                {"action", action},
                                {"result", smartGameSuccess}}),
                    true);
}

void SmartGameModule::dispose() {
    if (auto game = content()) {
        game->removeEventListener(GameEvent::SMART_GAME_SUCCESS, this, &SmartGameModule::onResult);
        game->removeEventListener(GameEvent::SMART_GAME_FAIL, this, &SmartGameModule::onResult);
    }
    actionID.reset();
    // Moved out before the call, so a dispose from inside the callback finds nothing to answer
    // twice.
    if (auto answer = std::move(resultCallBack)) (*answer)(smartGameSuccess);
    smartGameSuccess = false;
    LoaderModule::dispose();
}

}  // namespace kit
