#pragma once
// The module host: the game's main object. It keeps one holder per level and per smart game for
// the whole run and shows them as pages of its screen stack, whose root container is the host.
//
// Levels talk to the host only through GameEvents that bubble from the level to its holder:
// "ge_levelStart", "ge_levelQuit", "ge_levelGoHome", "ge_levelComplete", "ge_levelReset" and
// "ge_nextLevel", heard at priority 0, so that the main flow can listen first at a higher one.
// A left level is disposed (its file unloaded) at the end of the slide that takes it away, or at
// the next turn when a new transition cuts that slide short; a level is left once, however often
// it asks while it goes, and a smart game over it goes with it. After going on to the next level
// the finished one stays alive, covered, until the new one starts, and then goes with its page.
// Pages left covered off the stack's list do not pile up. A holder whose file cannot be loaded or
// whose code fails is taken away (moduleFailed): back to the page below the level.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/game/GameModuleBase.h"
#include "src/game/LevelModule.h"
#include "src/game/SmartGameModule.h"
#include "src/game/uistack/PushUIBase.h"
#include "src/game/uistack/UIStackBase.h"

namespace kit {

class MainBase : public GameModuleBase {
public:
    static constexpr const char* DUPLICATE_LEVEL = "请勿添加相同关卡ID的关卡模块:";
    static constexpr const char* LEVEL_NOT_REMOVED = "当前关卡还未移除：";
    static constexpr const char* LEVEL_NOT_FOUND = "无法找到关卡:";
    static constexpr const char* DUPLICATE_SMART_GAME = "请勿添加相同小游戏ID的小游戏模块:";
    static constexpr const char* SMART_GAME_NOT_REMOVED = "当前小游戏还未移除：";
    static constexpr const char* SMART_GAME_NOT_FOUND = "无法找到小游戏:";
    static constexpr const char* NO_NEXT_LEVEL_IN_SMART_GAME = "在进行小游戏时不能进入下一关！";
    static constexpr const char* NEXT_LEVEL_NEEDS_LEVEL = "必须在一个关卡内才能进入下一个关卡！";

    MainBase();

    virtual std::shared_ptr<LevelModule> getLevel(const std::string& id) const;
    // Throws std::logic_error while a level is current or for an id that is not registered.
    virtual void enterLevel(const std::string& id);
    virtual void exitLevel();
    // Whether the current level is the last one registered (with none current: whether none is).
    virtual bool isLastLevel() const;

    virtual std::shared_ptr<SmartGameModule> getSmartGame(const std::string& id) const;
    // Throws std::logic_error while a smart game is current or for an id that is not registered.
    virtual void enterSmartGame(const std::string& id);
    virtual void exitSmartGame();

    virtual std::shared_ptr<LevelModule> currentLevel() const { return _currentLevel; }
    virtual std::shared_ptr<SmartGameModule> currentSmartGame() const { return _currentSmartGame; }

    // Pushes any display object as a sliding page.
    virtual void push(std::shared_ptr<rt::DisplayObject> ui, bool toBitmap = true, PushUIBase::Callback callback = nullptr);
    virtual std::shared_ptr<PushUIBase> pop(int count = 1, PushUIBase::Callback callback = nullptr);

    // The screen stack over this host, made on first use (it needs the host's shared ownership).
    virtual std::shared_ptr<IUIStack> uiStack();

    // Takes away a holder whose file could not be loaded or whose code failed: a smart game is
    // left for its level; a level is left for the page below it; a finished level that waits for
    // the next one to start is disposed at once. Any other holder is left as it is.
    virtual void moduleFailed(LoaderModule& holder);

protected:
    // Throws std::logic_error for a level id or smart-game id registered already.
    virtual void addLevel(std::shared_ptr<LevelModule> level);
    virtual void addSmartGame(std::shared_ptr<SmartGameModule> game);
    virtual std::shared_ptr<PushUIBase> createLevelPushUI(std::shared_ptr<LevelModule> level);
    virtual std::shared_ptr<PushUIBase> createSmartGamePushUI(std::shared_ptr<SmartGameModule> game);
    // Throws std::logic_error during a smart game or without a current level; nothing on the last,
    // nor while the level of an earlier step has not started yet.
    virtual void nextLevel();
    // Whether the current level is on its way out (exitLevel or home); it asks for nothing more.
    bool levelLeaving() const { return levelLeaving_; }

    std::shared_ptr<LevelModule> _currentLevel;
    std::shared_ptr<LevelModule> preLevel;
    std::shared_ptr<SmartGameModule> _currentSmartGame;
    std::vector<std::shared_ptr<LevelModule>> levels;
    std::map<std::string, std::shared_ptr<SmartGameModule>> smartGames;

private:
    void subscribe(LevelModule& level);
    void unsubscribe(LevelModule& level);
    void onLevelEvent(rt::Event& e);
    void onSmartGameEvent(rt::Event& e);
    void onLevelStart();
    void disposePreLevel();
    void goHome();
    // Pops `count` pages, the top one sliding away; once it is gone the smart game over the level
    // and the level are disposed, and the pages that left the list covered leave the root.
    void leaveLevel(int count);
    int pagesOverLevel() const;
    // A page that has left the stack's list, taken out of the root container.
    void dropCoveredPage(const std::shared_ptr<PushUIBase>& page);
    void disposeCurrentLevel();
    void disposeSmartGame();

    std::shared_ptr<UIStackBase> uiStack_;
    bool levelLeaving_ = false;
    bool smartGameLeaving_ = false;
};

}  // namespace kit
