#pragma once
// The game's main object and the flow of the shell: the start screen first, the level select on
// its start button, a level on a tap of an open level button, the well-done popup when the level
// is finished, and back. It stores which levels are finished ("level" + N + "_completed"), asks
// the host for the banner and scene-change ads, and announces "t_allInitialized" exactly once: at
// the host's readiness or 1500 ms after start-up, whichever comes first.
#include <memory>
#include <string>

#include "runtime/core/Scheduler.h"
#include "src/game/MainBase.h"
#include "src/game/t/LevelsSceneBase.h"
#include "src/game/t/StartSceneBase.h"
#include "src/game/t/WellDoneBase.h"
#include "src/game/uistack/PushUIBySliding.h"

namespace kit {

class GameMainBase : public MainBase {
public:
    static constexpr double READY_FALLBACK_MS = 1500;

    int currentLevelIndex() const { return levelsScene->currentLevelIndex(); }
    virtual bool checkLevelCompleted(int n) const;

    void enterLevel(const std::string& id) override;
    void exitLevel() override;

protected:
    // Registers this object as the main object; the concrete class's create() then runs init().
    GameMainBase() = default;
    void registerAsMain();

    // Sets up the flow; the screens must be set already.
    virtual void init();
    virtual std::shared_ptr<PushUIBySliding> createStartScenePushUI();
    virtual void enterLevelsScene();
    virtual std::shared_ptr<PushUIBySliding> createLevelsScenePushUI();
    void nextLevel() override;

    std::shared_ptr<StartSceneBase> startScene;
    std::shared_ptr<LevelsSceneBase> levelsScene;
    std::shared_ptr<WellDoneBase> wellDone;

private:
    void registerModules();
    void armReadySignal();
    void announceReady();
    void onStartGame(rt::Event& e);
    void onGoBack(rt::Event& e);
    void onLevelSelected(rt::Event& e);
    void onLevelComplete(rt::Event& e);
    bool currentItemHasBadge() const;

    rt::Delay readyFallback_;
    bool announced_ = false;
};

}  // namespace kit
