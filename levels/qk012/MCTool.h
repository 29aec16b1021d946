#pragma once
// The layer that lends fruits out of the tray. A pick lends the fruit clip named like the pressed
// tray item and drags it; at the release the ordered fruit, the first time in a serving, drops
// into the target and is reported with "Juicer_Fruit"; a wrong fruit shakes and glides back; any
// other release glides back without shaking ("Error_Thing" when it missed the target). The tray
// item shrinks away while its fruit is out and grows back afterwards; until then no new pick
// starts. Given a list of targets named like the fruits instead, the drag ends as soon as the
// fruit touches the target of its own name; the owner counts the filled targets with tray_end,
// and "NEXT_TRAY_Handler" tells when every one is filled.
#include <memory>
#include <vector>

#include "StageFollower.h"
#include "levels/frame/PendingSteps.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/input/MouseEvent.h"

namespace juice {

class MCTool : public rt::Sprite {
public:
    static constexpr const char* SYMBOL = "QK_tools_001";
    static constexpr const char* JUICER_FRUIT = "Juicer_Fruit";
    static constexpr const char* ERROR_THING = "Error_Thing";
    static constexpr const char* NEXT_TRAY = "NEXT_TRAY_Handler";
    static constexpr const char* UI_TIP = "uiTip";
    static constexpr double SHRUNK = 0.6;
    static constexpr double LENT_HEIGHT = 1.3;
    static constexpr double RETURN_S = 0.6;
    static constexpr double WRONG_WAIT_S = 0.5;
    static constexpr double WRONG_RETURN_S = 0.9;
    static constexpr double INTO_TARGET_S = 0.3;
    static constexpr double GROW_S = 0.6;

    static std::shared_ptr<MCTool> create();

    using Targets = std::vector<std::shared_ptr<rt::DisplayObject>>;

    // Lends out the fruit of the tray item and drags it towards the targets of the list, or,
    // with an empty list, towards the single `target`.
    void add_CurrentTool(const std::shared_ptr<rt::MovieClip>& item, Targets targets,
                         const std::shared_ptr<rt::DisplayObject>& target = nullptr);
    // Counts one more target of the list filled; when all are, "NEXT_TRAY_Handler" fires and
    // the count starts again.
    void tray_end();
    // Stops following the pointer and ends everything still under way.
    void dispose();

    std::shared_ptr<rt::MovieClip> currentTool;

private:
    void build();
    void follow(bool on);
    void tool_Move(rt::Event& event);
    void moveOverList();
    void tool_Up(rt::Event& event);
    void Upactior();
    void show_currentTray();
    void glideHome(double seconds, double delay = 0);
    void fruitShow();
    void addremove();
    void returnBack();
    void growItemBack(bool dropFruit);

    std::shared_ptr<rt::Sprite> toolsUI;
    std::vector<std::shared_ptr<rt::MovieClip>> toolarr;
    std::shared_ptr<rt::MovieClip> currentThing;
    int oldW = 0;
    int oldH = 0;
    rt::Point oldPoint;
    std::shared_ptr<rt::DisplayObject> hite_mc;
    Targets hite_are;
    std::shared_ptr<rt::DisplayObject> currentTray;
    bool hist = false;
    int show_num = 0;
    StageFollower follower_;
    lv::PendingSteps steps_;
};

}  // namespace juice
