/*
 * Runs the shell's flow by answering events from the screens. init() registers the configured
 * modules, hooks the screens, shows the start screen and arms the ready signal. A tap on a level
 * button comes back as LEVEL_SELECTED, and the number is read from levelsScene, not from the
 * event; the id "level" + N then ties it to the registered module. Finished levels are stored
 * here, and the level select re-reads the flags when it is entered and when a level is left.
 */
#include "src/game/t/GameMainBase.h"

#include "src/api/API.h"
#include "src/api/AdAPI.h"
#include "src/data/IO.h"
#include "src/game/GameEvent.h"
#include "src/game/LevelModule.h"
#include "src/game/SmartGameModule.h"
#include "src/game/t/GameBaseEvent.h"
#include "src/game/t/GameConfigBase.h"
#include "src/game/t/GameConfigBase_internal.h"

namespace kit {

namespace {

// LevelItem::isCompleted() spells out the same key, so both must change together; level 3 gives
// "level3_completed".
std::string completedKey(int n) { return "level" + std::to_string(n) + "_completed"; }

// Gives an empty string alike for an entry that is no record and for a missing or non-text field.
std::string textField(const rt::Value& entry, const char* name) {
    if (!entry.isRecord()) return "";
    const rt::Value* field = entry.asRecord().find(name);
    return field && field->isText() ? field->asText() : "";
}

}  // namespace

void GameMainBase::registerAsMain() {
    // shared_from_this() needs a shared owner, so this cannot run in the constructor.
    GameConfigBase_internal::setGameMain(std::static_pointer_cast<MainBase>(shared_from_this()));
}

bool GameMainBase::checkLevelCompleted(int n) const {
    rt::Value v = IO::readData(completedKey(n));
    return v.isBool() && v.asBool();
}

void GameMainBase::init() {
    registerModules();
    startScene->addEventListener(GameBaseEvent::START_GAME, this, &GameMainBase::onStartGame);
    uiStack()->push(createStartScenePushUI());
    levelsScene->addEventListener(GameBaseEvent::LEVEL_SELECTED, this, &GameMainBase::onLevelSelected);
    levelsScene->addEventListener(GameBaseEvent::GO_BACK, this, &GameMainBase::onGoBack);
    AdAPI::hideBannerAd();
    armReadySignal();
}

void GameMainBase::registerModules() {
    const auto& levels = GameConfigBase::LEVELS;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        std::string swf = textField(levels[i], "swf");
        // Ids count table positions from 1: if the second of three entries has no swf, "level1"
        // and "level3" are registered.
        if (!swf.empty()) addLevel(std::make_shared<LevelModule>("level" + std::to_string(i + 1), swf));
    }
    if (!GameConfigBase::SMART_GAMES) return;
    for (const auto& game : *GameConfigBase::SMART_GAMES)
        addSmartGame(std::make_shared<SmartGameModule>(textField(game, "name"), textField(game, "swf")));
}

// The host may be ready already, so the callback can run inside its registration.
void GameMainBase::armReadySignal() {
    std::weak_ptr<rt::EventDispatcher> self = weak_from_this();
    // Armed before the host callback is registered, so an immediate callback finds the timer and
    // can cancel it. The timer holds the main object weakly and does not keep it alive.
    readyFallback_ = rt::setTimeout(
        [self] {
            if (auto main = std::static_pointer_cast<GameMainBase>(self.lock())) main->announceReady();
        },
        READY_FALLBACK_MS);
    auto callback = std::make_shared<const std::function<void()>>([this] { announceReady(); });
    API::registerAPIReadyCallback(callback, this);
}

void GameMainBase::announceReady() {
    if (announced_) return;
    // Set before dispatching, so a listener that leads back here causes no second announcement.
    announced_ = true;
    readyFallback_.cancel();
    dispatchEvent(GameBaseEvent(GameBaseEvent::ALL_INITIALIZED));
}

std::shared_ptr<PushUIBySliding> GameMainBase::createStartScenePushUI() {
    return std::make_shared<PushUIBySliding>(startScene, true);
}

std::shared_ptr<PushUIBySliding> GameMainBase::createLevelsScenePushUI() {
    return std::make_shared<PushUIBySliding>(levelsScene, true);
}

void GameMainBase::enterLevelsScene() {
    levelsScene->refreshUI();
    uiStack()->push(createLevelsScenePushUI());
    AdAPI::showBannerAd();
}

void GameMainBase::onStartGame(rt::Event&) { enterLevelsScene(); }

void GameMainBase::onGoBack(rt::Event&) {
    uiStack()->pop();
    AdAPI::hideBannerAd();
}

void GameMainBase::onLevelSelected(rt::Event&) { enterLevel("level" + std::to_string(currentLevelIndex())); }

bool GameMainBase::currentItemHasBadge() const {
    auto item = levelsScene->currentLevelItem();
    return item && item->canUnlockByVideo();
}

void GameMainBase::enterLevel(const std::string& id) {
    MainBase::enterLevel(id);
    // The top priority lets onLevelComplete() stop the event before lower handlers see it.
    if (_currentLevel)
        _currentLevel->addEventListener(GameEvent::LEVEL_COMPLETE, this, &GameMainBase::onLevelComplete,
                                        rt::EventDispatcher::MAX_PRIORITY);
    if (!currentItemHasBadge()) AdAPI::showSceneChangeAd();
}

void GameMainBase::nextLevel() {
    // The host ignores a step while one is underway or the level goes, so the current item stays.
    if (preLevel || levelLeaving()) return MainBase::nextLevel();
    // Moved on before the base steps, so currentLevelIndex() already gives the new number during
    // the step.
    levelsScene->setCurrentLevelIndex(currentLevelIndex() + 1);
    MainBase::nextLevel();
    if (currentItemHasBadge()) AdAPI::showSceneChangeAd();
}

void GameMainBase::exitLevel() {
    if (!_currentLevel || levelLeaving()) return;
    _currentLevel->removeEventListener(GameEvent::LEVEL_COMPLETE, this, &GameMainBase::onLevelComplete);
    if (wellDone) wellDone->close();  // a level whose code failed under it is left all the same
    // Refreshed before the level goes, so the buttons already show a completion stored during
    // play.
    levelsScene->refreshUI();
    MainBase::exitLevel();
    AdAPI::showSceneChangeAd();
}

// Runs before the host's own handler; with a popup the level stays on screen under it.
void GameMainBase::onLevelComplete(rt::Event& e) {
    IO::writeData(completedKey(currentLevelIndex()), true);
    // Without a popup the event travels on to the remaining handlers; the flag is stored either
    // way.
    if (!wellDone) return;
    e.stopImmediatePropagation();
    if (auto content = _currentLevel ? _currentLevel->content() : nullptr)
        content->dispatchEvent(GameEvent(GameEvent::LEVEL_PRE_COMPLETE));
    wellDone->show();
}

}  // namespace kit
