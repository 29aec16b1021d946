#pragma once
// The cat care level. The player cleans the cat with the tools of a tray that offers two groups
// one after the other; when the cat is clean the tray leaves and the room comes alive: each of
// its three spots opens a care panel as a popup, and a pulsing hint points at the next spot to
// do. When every spot's panel is done and closed, the level ends a second later.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "levels/frame/LevelFrame.h"
#include "levels/qk001/CarePanel.h"
#include "runtime/core/Timer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "src/modules/cure/CureModule.h"

namespace qk001 {

class QK003 : public lv::LevelFrame {
public:
    static constexpr double CAT_HEIGHT = 0.95;
    static constexpr double TRAY_HEIGHT = 0.75;
    static constexpr double SLIDE_S = 0.5;
    static constexpr double CLEAN_WAIT_MS = 2500;
    static constexpr double END_WAIT_MS = 1000;
    static constexpr double TIP_INTERVAL_MS = 2500;
    static constexpr double PANEL_SCALE = 0.9;
    static constexpr const char* HINT_NAME = "uiTip";
    static constexpr const char* PANEL_SOUND = "WJ004_somthing_enter_fx";
    static constexpr const char* HAND_PICTURE = "WJ004_handTip";
    static constexpr int DONE_FRAME = 2;

    QK003();
    void Dispose() override;

protected:
    void initMusics() override;
    void buildScene() override;

private:
    void addScene();
    void setUpCare();
    void registerTools(const std::string& group);
    void showGuide();

    void onToolAllDirtyCleaned(rt::Event& e);
    void onAllDirtyCleaned(rt::Event&);
    void changeTrayGroup();
    void slideTray(double x, std::function<void()> then);
    void enterRoom();

    std::shared_ptr<rt::MovieClip> spot(int number) const;
    void openPanel(int number);
    void onPanelComplete(rt::Event&);
    void onPanelClose(rt::Event&);
    void showHint();
    void onTipTick();
    void startTipTimer();
    void stopTipTimer();
    // Stopped for good: its ticks are dropped with it.
    void dropTipTimer();

    std::shared_ptr<rt::MovieClip> cat_;
    std::shared_ptr<rt::Sprite> room_;
    std::shared_ptr<rt::Sprite> tray_;
    std::shared_ptr<kit::CureModule> cure_;
    bool secondGroup_ = false;
    bool catClean_ = false;
    std::set<std::string> finishedTools_;
    std::vector<int> remainingSpots_{1, 2, 3};
    int openSpot_ = 0;
    std::shared_ptr<CarePanel> panel_;
    std::shared_ptr<rt::Timer> tipTimer_;
    bool ending_ = false;
};

}  // namespace qk001
