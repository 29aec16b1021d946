/*
 * Checks which tips a tool asks for while it is dragged, by giving the module a board that writes
 * down the calls instead of drawing. Picking a tool up may show a tip, and touching a spot or
 * letting go removes one. The fixture also sets up a screen of known size and density, since the
 * tip picture is scaled from them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/layout/GameInfo.h"
#include "src/layout/LayoutUtils.h"
#include "src/modules/cure/CureTips.h"
#include "tests/src/modules/cure/CureScene.h"

namespace {

using Strings = std::vector<std::string>;

// Its log holds tip calls and is separate from the scene's own log of module events. The
// expectations inside showTip apply to every tip shown, so a test need not repeat them.
class RecordingTips : public kit::CureTips {
public:
    void showTip(const std::string& name, const std::shared_ptr<rt::DisplayObject>& target,
                 const std::shared_ptr<rt::DisplayObject>& picture, int maxTimes, bool doNotShowAgain,
                 double delayMs) override {
        log.push_back("show " + name + " on " + target->name());
        lastPicture = picture;
        EXPECT_EQ(maxTimes, 0);
        EXPECT_FALSE(doNotShowAgain);
        EXPECT_DOUBLE_EQ(delayMs, 300);
    }
    void removeTip(const std::string& name) override { log.push_back("remove " + name); }

    Strings log;
    std::shared_ptr<rt::DisplayObject> lastPicture;
};

class ToolTips : public curetest::CureScene {
protected:
    void SetUp() override {
        CureScene::SetUp();
        kit::DeviceFacts phone;
        phone.osString = "Android";
        phone.dpi = 240;
        phone.fullScreenWidth = 960;
        phone.fullScreenHeight = 640;
        kit::GameInfo::init(stage, 512, 375, false, phone);
        // This must follow CureScene::SetUp, which turns tips off.
        cure->showTip = true;
        cure->tips = board;
        // The picture starts at 10 by 10, so the size checked later can only come from the tool's
        // scaling.
        cure->tipClass = [] { return propertytest::box("tip", 0, 0, 10, 10); };
    }
    std::shared_ptr<RecordingTips> board = std::make_shared<RecordingTips>();
};

TEST_F(ToolTips, PickUpPointsAtTheFirstUntouchedTargetUntilTheToolIsLetGo) {
    cure->addCureItemUI(spotClip("dirty_1_1$1", 100, 100));
    cure->addCureItemUI(spotClip("dirty_1_2", 200, 100));
    auto tool = cure->addToolItemUI(toolClip("tool_1"));
    dragTo(*tool, 210, 110);  // onto the second target: the first one's tip stays
    pointer.release(210, 110);
    // The middle entry comes from touching the second target, and is sent although no tip was
    // shown for it.
    EXPECT_EQ(board->log, (Strings{"show tool_1:dirty_1_1$1 on dirty_1_1$1", "remove tool_1:dirty_1_2",
                                   "remove tool_1:dirty_1_1$1"}));
    // 80 points at 1.5 pixels a point on a 960-pixel screen stretched from 512 design units.
    double side = kit::LayoutUtils::screenWidthToFlashWidth(80 * kit::GameInfo::dpiScaleFactor());
    // 80 * 1.5 = 120 screen pixels, and 120 * 512 / 960 = 64 design units.
    EXPECT_DOUBLE_EQ(side, 64);
    EXPECT_DOUBLE_EQ(board->lastPicture->width(), side);
    EXPECT_DOUBLE_EQ(board->lastPicture->height(), side);
}

TEST_F(ToolTips, NoTipWhenTurnedOffOrEveryTargetWasCleaned) {
    cure->addCureItemUI(spotClip("dirty_1_1", 100, 100));
    auto tool = cure->addToolItemUI(toolClip("tool_1"));
    dragTo(*tool, 110, 110);
    frames(10);
    pointer.release(110, 110);
    // Drops the calls of the cleaning drag, which did show a tip.
    board->log.clear();
    dragTo(*tool, 300, 300);
    pointer.release(300, 300);
    cure->showTip = false;
    dragTo(*tool, 300, 300);
    pointer.release(300, 300);
    // Both later drags stay clear of the spot. Together they leave one removal and no show.
    EXPECT_EQ(board->log, (Strings{"remove tool_1:dirty_1_1"}));
}

}  // namespace
