/*
 * Tests the module that ties tools to spots, with real drags: a tool is moved by the pointer,
 * catches a spot under its origin, and the spot's completion travels back through the module to
 * the tool. Clip names carry the binding and the flags, so the names chosen in each test are part
 * of its input. The scene's log records events in order, and several tests clear it after the drag
 * to compare just what completion sends. Others cover dependencies between tools, replaced tools
 * and the flags that end a drag on touch.
 */
#include "src/modules/cure/CureModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/modules/cure/MCToolItem.h"
#include "src/modules/cure/ToolItemProperty.h"
#include "src/modules/cure/ToolItemStatus.h"
#include "tests/src/modules/cure/CureScene.h"

namespace {

using kit::CureItem;
using kit::ToolItem;
using kit::ToolItemProperty;
using kit::ToolItemStatus;
using Strings = std::vector<std::string>;

class CureModuleTest : public curetest::CureScene {
protected:
    // Names the tool's targets in the order they were bound. A tool may have no list at all, which
    // counts as empty. value_or returns by value, so the list lives as long as the loop.
    Strings targetNames(const ToolItem& tool) const {
        Strings names;
        for (const auto& spot : tool.targetCureItems().value_or(ToolItem::CureItems{})) names.push_back(spot->ui()->name());
        return names;
    }
};

TEST_F(CureModuleTest, ToolsBindSpotsByNamePrefixWhicheverComesFirst) {
    auto tool = cure->addToolItemUI(toolClip("Tool_1"));
    EXPECT_TRUE(targetNames(*tool).empty());
    // The prefix for Tool_1 is "dirty_1_" with its last underscore, which leaves out dirty_10_1
    // and dirty_2_1 but takes dirty_1_12. Case counts in the spot's name, so Dirty_1_2 is left
    // out, though not in the tool's.
    for (std::string name : {"dirty_1_1$1", "dirty_10_1", "Dirty_1_2", "dirty_1_12", "dirty_2_1"})
        cure->addCureItemUI(spotClip(name, 100, 100));
    EXPECT_EQ(targetNames(*tool), (Strings{"dirty_1_1$1", "dirty_1_12"}));
    EXPECT_NE(std::dynamic_pointer_cast<kit::MCToolItem>(tool), nullptr);
    EXPECT_EQ(cure->getToolItemByName("Tool_1"), tool);
    // The part from "$" on is cut from the name used for look-up and read as the property value,
    // here 1.
    EXPECT_EQ(cure->getCureItemByName("dirty_1_1")->propertyValue(), 1);
    EXPECT_EQ(cure->getCureItemByName("missing"), nullptr);
}

TEST_F(CureModuleTest, MissingClipsAreIgnoredAndDuplicateSpotsRaise) {
    EXPECT_EQ(cure->addCureItemUI(nullptr), nullptr);
    EXPECT_EQ(cure->addToolItemUI(nullptr), nullptr);
    auto first = cure->addCureItemUI(spotClip("dirty_1_1", 100, 100));
    try {
        // Without its suffix this name is dirty_1_1 too, so it clashes although the clips are
        // named differently.
        cure->addCureItemUI(spotClip("dirty_1_1$1", 200, 100));
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "存在相同命名的护理元素:dirty_1_1");
    }
    EXPECT_EQ(cure->getCureItemByName("dirty_1_1"), first);
}

TEST_F(CureModuleTest, CleaningTheLastSpotTellsTheModuleBeforeTheTool) {
    auto spot = cure->addCureItemUI(spotClip("dirty_1_1", 100, 100));
    auto tool = cure->addToolItemUI(toolClip("tool_1"));
    dragTo(*tool, 110, 110);
    EXPECT_EQ(tool->status(), ToolItemStatus::CLEANING);
    EXPECT_EQ(tool->currentCureItem(), spot);
    // Leaves out the events of the drag and the catch, so the list below is the completion alone.
    log.clear();
    frames(10);
    // The module hears of the completion before the tool lets go of the spot. A listener to
    // moduleAllDirtyCleaned must therefore expect the tool to be still cleaning at that point.
    Strings expected{"dirtyCleaned:dirty_1_1", "moduleAllDirtyCleaned", "dirtyReleased:dirty_1_1/tool_1",
                     "toolCurrentDirtyChange:tool_1", "toolStatusChange:tool_1", "toolAllDirtyCleaned:dirty_1_1/tool_1"};
    EXPECT_EQ(log, expected);
    // The pointer is still down, so the tool goes back to being dragged and not to normal.
    EXPECT_EQ(tool->status(), ToolItemStatus::DRAGGING);
    EXPECT_TRUE(tool->allTargetCureItemCleaned());
}

TEST_F(CureModuleTest, ToolWithoutHitClipCatchesOnlyUnderItsOrigin) {
    auto spot = cure->addCureItemUI(spotClip("dirty_1_1", 100, 100));
    auto tool = cure->addToolItemUI(toolClip("tool_1"));
    // The tool is held 10 pixels in from its origin, so the pointer at 85 puts the origin at 75,
    // short of the spot at 100.
    dragTo(*tool, 85, 85);  // the picture overlaps the spot, the origin does not
    EXPECT_EQ(tool->status(), ToolItemStatus::DRAGGING);
    EXPECT_EQ(tool->currentCureItem(), nullptr);
    pointer.move(115, 115);  // the origin at (105, 105)
    frames(1);
    EXPECT_EQ(tool->currentCureItem(), spot);
}

TEST_F(CureModuleTest, OverlappingTargetsGoToTheFirstBound) {
    cure->addCureItemUI(spotClip("dirty_1_1", 100, 100));
    cure->addCureItemUI(spotClip("dirty_1_2", 110, 110));
    auto tool = cure->addToolItemUI(toolClip("tool_1"));
    // The origin comes to (110, 110), the second spot's own position, and still the spot added
    // first is taken.
    dragTo(*tool, 120, 120);
    EXPECT_EQ(tool->currentCureItem(), cure->getCureItemByName("dirty_1_1"));
}

TEST_F(CureModuleTest, LettingGoOverAHalfCleanedSpotCleansItAnyway) {
    auto spot = cure->addCureItemUI(spotClip("dirty_1_1", 100, 100));
    auto tool = cure->addToolItemUI(toolClip("tool_1"));
    dragTo(*tool, 110, 110);
    frames(1);
    // One frame into the cleaning, so the spot is unfinished when the tool leaves. The tool flies
    // back to its start at x = 10, and the spot's later completion must still count for it.
    pointer.release(120, 120);
    EXPECT_EQ(tool->status(), ToolItemStatus::NORMAL);
    EXPECT_DOUBLE_EQ(tool->ui()->x(), 10);
    frames(10);
    EXPECT_EQ(spot->cleanedTimes(), 1);
    EXPECT_TRUE(tool->allTargetCureItemCleaned());
}

TEST_F(CureModuleTest, DependentToolWaitsUntilItsDependencyHasCleanedEverything) {
    cure->addCureItemUI(spotClip("dirty_1_1", 100, 100));
    // The last argument names the tools this one waits for. A name that is not registered yet does
    // not hold it back.
    auto second = cure->addToolItemUI(toolClip("tool_2", 60), 0, {"tool_1"});
    EXPECT_EQ(second->status(), ToolItemStatus::NORMAL);  // the dependency is not there yet
    auto first = cure->addToolItemUI(toolClip("tool_1"));
    // Adding the dependency locks a tool that was usable a moment ago, so statuses have to be
    // worked out again with each added tool.
    EXPECT_EQ(second->status(), ToolItemStatus::UNAVAILABLE);
    auto mc = std::dynamic_pointer_cast<kit::MCToolItem>(second);
    // Frame 2 is the clip's look while unavailable and frame 1 its normal look.
    EXPECT_EQ(mc->toolMC()->currentFrame(), 2);
    EXPECT_FALSE(mc->toolMC()->mouseEnabled());
    dragTo(*first, 110, 110);
    frames(10);
    EXPECT_EQ(second->status(), ToolItemStatus::NORMAL);
    EXPECT_EQ(mc->toolMC()->currentFrame(), 1);
}

TEST_F(CureModuleTest, UnavailableWhenAllCleanedGoesBackAndIsRevivedByTheNextAdd) {
    cure->addCureItemUI(spotClip("dirty_1_1", 100, 100));
    // The flag is given in the clip's name, and the events below carry that name in full, suffix
    // included.
    auto tool = cure->addToolItemUI(toolClip("tool_1$$0$$1"));
    EXPECT_EQ(tool->propertyValue(), ToolItemProperty::UNAVAILABLE_WHEN_ALL_CLEANED);
    dragTo(*tool, 110, 110);
    log.clear();
    frames(10);
    EXPECT_EQ(tool->status(), ToolItemStatus::UNAVAILABLE);
    EXPECT_DOUBLE_EQ(tool->ui()->x(), 10);
    // The all-cleaned event comes last, after the status change, so its listeners already see the
    // tool as unavailable.
    EXPECT_EQ(log.back(), "toolAllDirtyCleaned:dirty_1_1/tool_1$$0$$1");
    EXPECT_EQ(log[log.size() - 2], "toolStatusChange:tool_1$$0$$1");
    // The new spot does not match this tool's prefix, yet adding it is enough to make the tool
    // usable again.
    cure->addCureItemUI(spotClip("dirty_9_1", 300, 100));
    EXPECT_EQ(tool->status(), ToolItemStatus::NORMAL);
}

TEST_F(CureModuleTest, ModuleFiresAgainWhenALaterSpotCompletes) {
    auto tool = cure->addToolItemUI(toolClip("tool_1"));
    cure->addCureItemUI(spotClip("dirty_1_1", 100, 100));
    dragTo(*tool, 110, 110);
    frames(10);
    // Ends the first drag, so that the tool can be picked up again for the second spot.
    pointer.release(110, 110);
    cure->addCureItemUI(spotClip("dirty_1_2", 200, 100));
    dragTo(*tool, 210, 110);
    frames(10);
    int fired = 0;
    for (const auto& entry : log) fired += entry == "moduleAllDirtyCleaned";
    EXPECT_EQ(fired, 2);
}

TEST_F(CureModuleTest, ReplacedToolKeepsWorkingAndStaysADependency) {
    cure->addCureItemUI(spotClip("dirty_2_1", 100, 100));
    auto old = cure->addToolItemUI(toolClip("tool_2"));
    auto dependent = cure->addToolItemUI(toolClip("tool_3", 100), 0, {"tool_2"});
    auto replacement = cure->addToolItemUI(toolClip("tool_2", 60));
    EXPECT_EQ(cure->getToolItemByName("tool_2"), replacement);
    // The dependent tool now waits for both, the old one first; the replacement is added to the
    // list and does not push the old tool out.
    EXPECT_EQ(dependent->dependToolItems(), (ToolItem::ToolItems{old, replacement}));
    log.clear();
    // The name now leads to the replacement, but the old tool must still catch spots and its
    // events must still reach the log.
    dragTo(*old, 110, 110);
    EXPECT_EQ(old->status(), ToolItemStatus::CLEANING);
    EXPECT_FALSE(log.empty());
}

// One flag and what must hold right after the touch: whether the tool is still in its container,
// is visible and stands at its start. The label names the test instance.
struct CatchCase {
    const char* label;
    int flags;
    bool inContainer;
    bool visible;
    bool atStart;
};

class CatchFlags : public CureModuleTest, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(CatchFlags, EndTheDragOnTouchAndTheSpotCleansOnItsOwn) {
    const auto& c = GetParam();
    auto spot = cure->addCureItemUI(spotClip("dirty_1_1", 100, 100));
    auto tool = cure->addToolItemUI(toolClip("tool_1"), c.flags);
    dragTo(*tool, 110, 110);
    // The pointer has not been released; the catch itself ended the drag.
    EXPECT_EQ(tool->status(), ToolItemStatus::NORMAL);
    EXPECT_EQ(tool->ui()->parent() != nullptr, c.inContainer);
    EXPECT_EQ(tool->ui()->visible(), c.visible);
    EXPECT_EQ(tool->ui()->x() == 10, c.atStart);
    // Gives the tool's own animations time to end and the spot time to finish without a tool.
    clock.advance(1000);
    frames(10);
    EXPECT_EQ(spot->cleanedTimes(), 1);
    if (c.flags == ToolItemProperty::ZOOM_OUT_WHEN_CATCHED) {
        // Just after the touch the tool was still in the container; it leaves when the zoom is
        // over.
        EXPECT_EQ(tool->ui()->parent(), nullptr);
    }
    if (c.flags == ToolItemProperty::HIDE_UNTILL_CLEANED_WHEN_CATCHED) {
        EXPECT_TRUE(tool->ui()->visible());
        // The tool is shown again once the spot is clean, but fades in, so full opacity needs
        // these further 400 ms.
        clock.advance(400);
        EXPECT_DOUBLE_EQ(tool->ui()->alpha(), 1);
    }
}

// The three booleans follow the order of the fields. For "disappear", false, true, false means
// that the tool is out of its container, its own visible flag is untouched and it has not gone
// back to its start.
INSTANTIATE_TEST_SUITE_P(Flags, CatchFlags,
                         ::testing::Values(CatchCase{"disappear", ToolItemProperty::DISAPEAR_WHEN_CATCHED, false, true, false},
                                           CatchCase{"zoomOut", ToolItemProperty::ZOOM_OUT_WHEN_CATCHED, true, true, false},
                                           CatchCase{"goBack", ToolItemProperty::GO_BACK_WHEN_CATCHED, true, true, true},
                                           CatchCase{"hide", ToolItemProperty::HIDE_UNTILL_CLEANED_WHEN_CATCHED, true, false, true}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
