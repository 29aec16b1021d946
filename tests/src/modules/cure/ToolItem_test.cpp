/*
 * Drives tools over spots with a simulated pointer and checks status, clip frame, progress,
 * position and unlocking. A test adds its spots and tools to the module, drags a tool with dragTo
 * and then runs frames, because cleaning advances with the frames and not with the pointer. Spots
 * are 40 units square and tools 20, so a tool whose origin is 10 units in from the spot's origin
 * lies wholly inside it. Names tie the two together: tool_1 has the spots dirty_1_1 and dirty_1_2
 * as its targets, and other tools' spots do not count towards its completion.
 */
#include "src/modules/cure/ToolItem.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/modules/cure/MCToolItem.h"
#include "src/modules/cure/ToolItemProperty.h"
#include "src/modules/cure/ToolItemStatus.h"
#include "tests/src/modules/cure/CureScene.h"

namespace {

using kit::CureEvent;
using kit::ToolItem;
using kit::ToolItemProperty;
using kit::ToolItemStatus;

class ToolTest : public curetest::CureScene {
protected:
    // The tool must have been made from a MovieClip, as toolClip does, because the cast result is
    // used unchecked.
    int frameOf(const ToolItem& tool) const { return std::dynamic_pointer_cast<rt::MovieClip>(tool.ui())->currentFrame(); }
};

// The tool's clip shows its status: 1 resting, 3 held, 4 cleaning, back to 3 off the spot.
TEST_F(ToolTest, TheClipShowsTheDraggingAndTheCleaningFrames) {
    // Sixty frames keep the spot from completing during the test, so the status changes come from
    // the pointer alone.
    cure->addCureItemUI(spotClip("dirty_1_1", 100, 100, 60));
    auto tool = cure->addToolItemUI(toolClip("tool_1"));
    EXPECT_EQ(frameOf(*tool), 1);
    dragTo(*tool, 50, 50);
    EXPECT_EQ(tool->status(), ToolItemStatus::DRAGGING);
    EXPECT_EQ(frameOf(*tool), 3);
    // The pointer holds the tool at its middle, so this puts the origin at (110, 110), inside the
    // spot that starts at (100, 100).
    pointer.move(120, 120);
    frames(1);
    EXPECT_EQ(tool->status(), ToolItemStatus::CLEANING);
    EXPECT_EQ(frameOf(*tool), 4);
    frames(3);
    EXPECT_EQ(frameOf(*tool), 4) << "the frame does not play on";
    pointer.move(60, 60);
    frames(1);
    EXPECT_EQ(frameOf(*tool), 3);
    pointer.release(60, 60);
    EXPECT_EQ(frameOf(*tool), 1);
}

// Two targets of five frames; the second resets when cleaned, so once it has completed it counts
// as clean in the mean although it stands on its first frame again.
TEST_F(ToolTest, ProgressIsTheMeanOverTheTargetsCountingAResetSpotDoneAsClean) {
    // Each spot adds its current frame over five to the sum, and the sum is halved. An untouched
    // spot on frame 1 therefore adds 0.2, not 0.
    cure->addCureItemUI(spotClip("dirty_1_1", 100, 100));
    cure->addCureItemUI(spotClip("dirty_1_2$0$1", 200, 100));
    auto tool = cure->addToolItemUI(toolClip("tool_1"));
    std::map<std::string, std::vector<double>> means;
    // Values are grouped by the spot that reported them, which keeps the two cleaning runs apart.
    tool->addEventListener(CureEvent::TOOL_CLEANING_PROGRESS, [&](rt::Event& e) {
        auto& c = dynamic_cast<CureEvent&>(e);
        means[c.cureItem()->ui()->name()].push_back(c.data().asNumber());
    });
    dragTo(*tool, 210, 110);
    pointer.release(210, 110);  // it cleans on to its end without the tool
    frames(10);
    dragTo(*tool, 110, 110);
    frames(10);
    // The means are sums of fifths, which doubles hold inexactly, so they are compared with a
    // tolerance. The length check also catches a missing or an extra progress event.
    auto near = [](const std::vector<double>& got, const std::vector<double>& want) {
        if (got.size() != want.size()) return false;
        for (std::size_t i = 0; i < got.size(); ++i)
            if (std::abs(got[i] - want[i]) > 1e-9) return false;
        return true;
    };
    // The second spot moves through frames 2 to 5 while the first stays at 0.2: (0.2 + 0.4) / 2 =
    // 0.3 up to (0.2 + 1) / 2 = 0.6.
    EXPECT_TRUE(near(means["dirty_1_2$0$1"], {0.3, 0.4, 0.5, 0.6})) << "with the first spot on frame 1 of 5";
    // The reset spot now counts as 1 rather than 0.2, so the first one's frame 2 gives (0.4 + 1) /
    // 2 = 0.7.
    EXPECT_TRUE(near(means["dirty_1_1"], {0.7, 0.8, 0.9, 1.0})) << "with the second spot done";
}

TEST_F(ToolTest, GoBackWhenCleanedEndsTheDragAtTheSpotsCompletion) {
    auto spot = cure->addCureItemUI(spotClip("dirty_1_1", 100, 100));
    auto tool = cure->addToolItemUI(toolClip("tool_1"), ToolItemProperty::GO_BACK_WHEN_CLEANED);
    dragTo(*tool, 110, 110);
    // Too few frames for a five-frame spot to finish, so the drag must still be on.
    frames(2);
    EXPECT_EQ(tool->status(), ToolItemStatus::CLEANING) << "it stays on the spot while it cleans";
    EXPECT_DOUBLE_EQ(tool->ui()->x(), 110);
    frames(10);
    EXPECT_EQ(spot->cleanedTimes(), 1);
    EXPECT_EQ(tool->status(), ToolItemStatus::NORMAL);
    EXPECT_DOUBLE_EQ(tool->ui()->x(), 10);
    EXPECT_DOUBLE_EQ(tool->ui()->y(), 300);
    // The pointer has not been released yet. This move would carry the tool along if its drag had
    // merely been repositioned instead of ended.
    pointer.move(200, 200);
    frames(1);
    EXPECT_DOUBLE_EQ(tool->ui()->x(), 10) << "the finger no longer holds it";
    pointer.release(200, 200);
}

// The tool shrinks into the spot's origin, converted into the tool's own tray, and only then goes.
TEST_F(ToolTest, ZoomOutEndsOnTheSpotsOriginInTheToolsContainerAndThenLeavesIt) {
    // The tray stands at (30, 40), away from the stage's origin, so a target left in stage
    // coordinates would give a different end point.
    cure->addCureItemUI(spotClip("dirty_1_1", 100, 100));
    auto tray = propertytest::box("tray", 30, 40, 1, 1);
    stage->addChild(tray);
    auto clip = toolClip("tool_1");
    clip->setY(250);
    tray->addChild(clip);
    auto tool = cure->addToolItemUI(clip, ToolItemProperty::ZOOM_OUT_WHEN_CATCHED);
    // The values are taken in the removal event, which shows the state at the moment the clip
    // leaves. Starting at -1 makes the checks fail if no removal happens.
    rt::Point atRemoval{-1, -1};
    double sizeAtRemoval = -1, alphaAtRemoval = -1;
    clip->addEventListener(rt::Event::REMOVED_FROM_STAGE, [&](rt::Event&) {
        atRemoval = {clip->x(), clip->y()};
        sizeAtRemoval = clip->width() + clip->height();
        alphaAtRemoval = clip->alpha();
    });
    pointer.press(50, 300);  // the tool's middle on the stage; its origin is at (40, 290)
    pointer.move(120, 120);
    frames(1);
    clock.advance(250);
    EXPECT_EQ(clip->parent(), tray) << "half way it is still shrinking";
    clock.advance(300);
    EXPECT_EQ(clip->parent(), nullptr);
    // The spot's origin (100, 100) less the tray's (30, 40) is (70, 60) in the tray.
    EXPECT_NEAR(atRemoval.x, 70, 1e-9);
    EXPECT_NEAR(atRemoval.y, 60, 1e-9);
    EXPECT_NEAR(sizeAtRemoval, 0, 1e-9);
    EXPECT_NEAR(alphaAtRemoval, 0, 1e-9);
}

// Tool 3 waits for tools 1 and 2; whichever finishes first, it opens only with the second.
class DependencyOrder : public ToolTest, public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(DependencyOrder, AToolOpensOnlyWhenAllItsDependenciesAreDone) {
    // Spot n stands at x = 100 * n, clear of its neighbours, so tool n touches just its own spot
    // when it is brought to 100 * n + 10.
    for (int n : {1, 2, 3}) cure->addCureItemUI(spotClip("dirty_" + std::to_string(n) + "_1", 100 * n, 100));
    std::map<int, std::shared_ptr<ToolItem>> tools;
    tools[1] = cure->addToolItemUI(toolClip("tool_1", 10));
    tools[2] = cure->addToolItemUI(toolClip("tool_2", 40));
    // Dependencies are given by the tools' names, and both tools are already registered at this
    // point.
    tools[3] = cure->addToolItemUI(toolClip("tool_3", 70), 0, {"tool_1", "tool_2"});
    EXPECT_EQ(tools[3]->status(), ToolItemStatus::UNAVAILABLE);
    const auto& order = GetParam();
    for (std::size_t i = 0; i < order.size(); ++i) {
        int n = order[i];
        dragTo(*tools[n], 100 * n + 10, 110);
        frames(10);
        pointer.release(100 * n + 10, 110);
        // An assertion that ends the test: if the tool had not finished, the status check below
        // would say nothing about dependencies.
        ASSERT_TRUE(tools[n]->allTargetCureItemCleaned()) << "tool " << n;
        bool last = i + 1 == order.size();
        EXPECT_EQ(tools[3]->status(), last ? ToolItemStatus::NORMAL : ToolItemStatus::UNAVAILABLE) << "after tool " << n;
    }
    EXPECT_EQ(frameOf(*tools[3]), 1);
    // A NORMAL status alone would not show that the tool can be used, so it is dragged and must
    // clean.
    dragTo(*tools[3], 310, 110);
    EXPECT_EQ(tools[3]->status(), ToolItemStatus::CLEANING);
}

// The suffix comes from the first tool in the order, which names the runs Tool1First and
// Tool2First.
INSTANTIATE_TEST_SUITE_P(EitherOrder, DependencyOrder,
                         ::testing::Values(std::vector<int>{1, 2}, std::vector<int>{2, 1}),
                         [](const auto& info) { return "Tool" + std::to_string(info.param[0]) + "First"; });

// A chain: tool 3 waits for tool 2, which waits for tool 1.
TEST_F(ToolTest, AChainOpensLinkByLink) {
    for (int n : {1, 2, 3}) cure->addCureItemUI(spotClip("dirty_" + std::to_string(n) + "_1", 100 * n, 100));
    auto first = cure->addToolItemUI(toolClip("tool_1", 10));
    auto second = cure->addToolItemUI(toolClip("tool_2", 40), 0, {"tool_1"});
    auto third = cure->addToolItemUI(toolClip("tool_3", 70), 0, {"tool_2"});
    EXPECT_EQ(second->status(), ToolItemStatus::UNAVAILABLE);
    EXPECT_EQ(third->status(), ToolItemStatus::UNAVAILABLE);
    dragTo(*first, 110, 110);
    frames(10);
    pointer.release(110, 110);
    EXPECT_EQ(second->status(), ToolItemStatus::NORMAL);
    // Tool 1 being done is not enough for tool 3: it looks at its direct dependency, which has
    // only just opened.
    EXPECT_EQ(third->status(), ToolItemStatus::UNAVAILABLE);
    dragTo(*second, 210, 110);
    frames(10);
    pointer.release(210, 110);
    EXPECT_EQ(third->status(), ToolItemStatus::NORMAL);
}

}  // namespace
