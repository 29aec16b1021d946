#include "src/game/MainBase.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "src/game/GameEvent.h"
#include "src/game/OwedStep.h"
#include "src/game/uistack/PushUIBySliding.h"

namespace kit {

namespace {

// What the host hears from an entered level, in the order it subscribes.
constexpr std::array<const char*, 6> LEVEL_EVENTS = {
    GameEvent::LEVEL_START, GameEvent::LEVEL_GO_HOME, GameEvent::LEVEL_QUIT,
    GameEvent::LEVEL_COMPLETE, GameEvent::LEVEL_RESET, GameEvent::NEXT_LEVEL,
};
constexpr std::array<const char*, 2> SMART_GAME_EVENTS = {GameEvent::SMART_GAME_START, GameEvent::SMART_GAME_EXIT};

}  // namespace

MainBase::MainBase() : GameModuleBase(std::nullopt) {}

std::shared_ptr<IUIStack> MainBase::uiStack() {
    if (!uiStack_) uiStack_ = std::make_shared<UIStackBase>(self<MainBase>());
    return uiStack_;
}

void MainBase::addLevel(std::shared_ptr<LevelModule> level) {
    if (getLevel(level->levelID())) throw std::logic_error(DUPLICATE_LEVEL + level->levelID());
    level->_mainBase = self<MainBase>();
    levels.push_back(std::move(level));
}

std::shared_ptr<LevelModule> MainBase::getLevel(const std::string& id) const {
    auto it = std::find_if(levels.begin(), levels.end(), [&](const auto& l) { return l->levelID() == id; });
    return it == levels.end() ? nullptr : *it;
}

void MainBase::enterLevel(const std::string& id) {
    if (_currentLevel) throw std::logic_error(LEVEL_NOT_REMOVED + _currentLevel->levelID());
    auto level = getLevel(id);
    if (!level) throw std::logic_error(LEVEL_NOT_FOUND + id);
    _currentLevel = level;
    subscribe(*level);
    uiStack()->push(createLevelPushUI(level));
}

std::shared_ptr<PushUIBase> MainBase::createLevelPushUI(std::shared_ptr<LevelModule> level) {
    return PushUIBySliding::create(std::move(level), false);
}

// From the first frame of the slide out, nothing of the level runs any more.
void MainBase::exitLevel() {
    if (!_currentLevel || levelLeaving_) return;
    // Left before it started: the finished level it replaces goes first, so the page below comes back.
    if (preLevel) disposePreLevel();
    leaveLevel(pagesOverLevel());
}

// The level's own page, and a smart game's still over it.
int MainBase::pagesOverLevel() const { return _currentSmartGame && !smartGameLeaving_ ? 2 : 1; }

bool MainBase::isLastLevel() const {
    if (!_currentLevel) return levels.empty();
    return !levels.empty() && levels.back() == _currentLevel;
}

void MainBase::nextLevel() {
    if (_currentSmartGame) throw std::logic_error(NO_NEXT_LEVEL_IN_SMART_GAME);
    if (!_currentLevel) throw std::logic_error(NEXT_LEVEL_NEEDS_LEVEL);
    // A step lasts until the level stepped to has started: a second one before would take the
    // place of the finished level, which would then never be disposed.
    if (preLevel || levelLeaving_) return;
    auto it = std::find(levels.begin(), levels.end(), _currentLevel);
    if (it == levels.end() || std::next(it) == levels.end()) return;
    preLevel = std::exchange(_currentLevel, nullptr);
    enterLevel((*std::next(it))->levelID());
}

void MainBase::subscribe(LevelModule& level) {
    for (const char* type : LEVEL_EVENTS) level.addEventListener(type, this, &MainBase::onLevelEvent);
}

void MainBase::unsubscribe(LevelModule& level) {
    for (const char* type : LEVEL_EVENTS) level.removeEventListener(type, this, &MainBase::onLevelEvent);
}

void MainBase::onLevelEvent(rt::Event& e) {
    const std::string& type = e.type();
    if (type == GameEvent::LEVEL_START) {
        onLevelStart();
    } else if (type == GameEvent::LEVEL_QUIT || type == GameEvent::LEVEL_COMPLETE) {
        exitLevel();
    } else if (type == GameEvent::LEVEL_GO_HOME) {
        goHome();
    } else if (type == GameEvent::LEVEL_RESET) {
        if (_currentLevel && !levelLeaving_) _currentLevel->reset();
    } else if (type == GameEvent::NEXT_LEVEL) {
        nextLevel();
    }
}

// The level left for this one is covered now and goes: its page leaves the stack's list, its
// file is unloaded, and then the empty page leaves the root container, so that step after step
// piles up no pages there.
void MainBase::onLevelStart() {
    if (preLevel) disposePreLevel();
}

void MainBase::disposePreLevel() {
    auto stack = uiStack();
    int below = stack->length() - 2;
    auto covered = stack->pageAt(below);
    stack->splice(below, 1);
    auto finished = std::exchange(preLevel, nullptr);
    unsubscribe(*finished);
    finished->dispose();
    dropCoveredPage(covered);
}

// The level's page and the one under it go.
void MainBase::goHome() {
    if (levelLeaving_) return;
    if (preLevel) disposePreLevel();
    leaveLevel(pagesOverLevel() + 1);
}

// From the first frame of the slide out, nothing of the level (nor of a smart game over it) runs
// any more.
void MainBase::leaveLevel(int count) {
    _currentLevel->freeze();
    if (_currentSmartGame) _currentSmartGame->freeze();
    auto stack = uiStack();
    std::vector<std::weak_ptr<PushUIBase>> covered;
    for (int below = 2; below <= count; ++below) covered.push_back(stack->pageAt(stack->length() - below));
    std::weak_ptr<MainBase> weak = self<MainBase>();
    OwedStep step([weak, covered] {
        auto host = weak.lock();
        if (!host) return;
        host->disposeSmartGame();
        host->disposeCurrentLevel();
        for (const auto& page : covered) host->dropCoveredPage(page.lock());
    });
    levelLeaving_ = true;
    if (pop(count, step.callback())) return;
    step.cancel();
    levelLeaving_ = false;
}

void MainBase::dropCoveredPage(const std::shared_ptr<PushUIBase>& page) {
    auto root = uiStack()->root();
    if (page && root && page->parent() == root) root->removeChild(page);
}

void MainBase::disposeCurrentLevel() {
    levelLeaving_ = false;
    if (!_currentLevel) return;
    unsubscribe(*_currentLevel);
    _currentLevel->dispose();
    _currentLevel.reset();
}

void MainBase::addSmartGame(std::shared_ptr<SmartGameModule> game) {
    if (smartGames.count(game->gameID())) throw std::logic_error(DUPLICATE_SMART_GAME + game->gameID());
    game->_mainBase = self<MainBase>();
    smartGames[game->gameID()] = std::move(game);
}

std::shared_ptr<SmartGameModule> MainBase::getSmartGame(const std::string& id) const {
    auto it = smartGames.find(id);
    return it == smartGames.end() ? nullptr : it->second;
}

void MainBase::enterSmartGame(const std::string& id) {
    if (_currentSmartGame) throw std::logic_error(SMART_GAME_NOT_REMOVED + _currentSmartGame->gameID());
    auto game = getSmartGame(id);
    if (!game) throw std::logic_error(SMART_GAME_NOT_FOUND + id);
    _currentSmartGame = game;
    for (const char* type : SMART_GAME_EVENTS) game->addEventListener(type, this, &MainBase::onSmartGameEvent);
    uiStack()->push(createSmartGamePushUI(game));
}

std::shared_ptr<PushUIBase> MainBase::createSmartGamePushUI(std::shared_ptr<SmartGameModule> game) {
    return PushUIBySliding::create(std::move(game), false);
}

// "ge_smartGameStart" needs nothing of the host.
void MainBase::onSmartGameEvent(rt::Event& e) {
    if (e.type() == GameEvent::SMART_GAME_EXIT) exitSmartGame();
}

void MainBase::exitSmartGame() {
    if (!_currentSmartGame || smartGameLeaving_) return;
    _currentSmartGame->freeze();
    std::weak_ptr<MainBase> weak = self<MainBase>();
    OwedStep step([weak] {
        if (auto host = weak.lock()) host->disposeSmartGame();
    });
    smartGameLeaving_ = true;
    if (pop(1, step.callback())) return;
    step.cancel();
    smartGameLeaving_ = false;
}

void MainBase::disposeSmartGame() {
    smartGameLeaving_ = false;
    if (!_currentSmartGame) return;
    for (const char* type : SMART_GAME_EVENTS)
        _currentSmartGame->removeEventListener(type, this, &MainBase::onSmartGameEvent);
    _currentSmartGame->dispose();
    _currentSmartGame.reset();
}

void MainBase::push(std::shared_ptr<rt::DisplayObject> ui, bool toBitmap, PushUIBase::Callback callback) {
    uiStack()->push(PushUIBySliding::create(std::move(ui), toBitmap), std::move(callback));
}

std::shared_ptr<PushUIBase> MainBase::pop(int count, PushUIBase::Callback callback) {
    return uiStack()->pop(count, std::move(callback));
}

void MainBase::moduleFailed(LoaderModule& holder) {
    if (&holder == _currentSmartGame.get()) return exitSmartGame();
    if (&holder == preLevel.get()) return disposePreLevel();
    if (&holder == _currentLevel.get()) exitLevel();
}

}  // namespace kit
