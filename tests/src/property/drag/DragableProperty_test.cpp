/*
 * Drags a tool about with a simulated pointer and checks where it ends up, at what size, and which
 * drag events were heard in which order. The fixture builds a stage holding a tray with two boxes;
 * attach() hooks listeners to the tool and to the property, then registers the property with
 * PropertyManager. Tests begin a drag with a press and a move, and end it by release, cancel,
 * stopDragging() or removal. One shared log records the events of both sides. Tweens move only
 * when a test advances the Scheduler singleton.
 */
#include "src/property/utils/DragableProperty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Scheduler.h"
#include "runtime/input/PointerDriver.h"
#include "runtime/tween/Tween.h"
#include "src/property/PropertyEvent.h"
#include "src/property/PropertyManager.h"
#include "tests/support/DeviceScreen.h"

namespace {

using kit::DragableProperty;
using kit::PropertyEvent;
using kit::PropertyManager;
using Strings = std::vector<std::string>;

// The painted rectangle gives the sprite its size. It gets no name, because these tests aim the
// pointer by coordinates.
std::shared_ptr<rt::Sprite> box(double x, double y, double w, double h) {
    auto s = rt::Sprite::create();
    s->graphics().beginFill(0xaa3355);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

// A tool of 40 x 40 at (10, 10) in a tray at (50, 50), with a sibling above it; the tool's
// drag events are logged as "ui:" and "property:" in the order they are heard.
class DragScene : public ::testing::Test {
protected:
    void SetUp() override {
        stage->addChild(tray);
        // The order matters: the tool goes in first, so it starts at index 0 below the sibling,
        // and a later move to the top can be told apart.
        tray->addChild(tool);
        tray->addChild(sibling);
    }
    void TearDown() override {
        PropertyManager::dispose();
    }

    std::shared_ptr<DragableProperty> attach(bool moveToStage, bool back, bool zoom = false) {
        auto p = std::make_shared<DragableProperty>(moveToStage, back, std::any(7), zoom);
        // Listeners come before the property is attached, so events are logged from the first
        // moment. The 7 is the payload that the last test reads back.
        listenTo(*p);
        PropertyManager::addProperty(tool, p);
        return p;
    }
    void listenTo(DragableProperty& p) {
        // DISPOSED is listened for on both sides as well, which lets a test show that only the
        // property fires it.
        for (const char* type : {PropertyEvent::DRAG_START, PropertyEvent::DRAG_RELEASE, kit::PropertyBase::DISPOSED}) {
            tool->addEventListener(type, [this](rt::Event& e) { log.push_back("ui:" + e.type()); });
            p.addEventListener(type, [this](rt::Event& e) { log.push_back("property:" + e.type()); });
        }
    }
    // Picks the tool up at (70, 70) of the stage (its middle) and moves the pointer by (dx, dy).
    void pickUpAndMove(double dx, double dy) {
        // The pointer stays down afterwards; the test chooses how the drag ends.
        pointer.press(70, 70);
        pointer.move(70 + dx, 70 + dy);
    }

    std::shared_ptr<rt::Stage> stage = rt::Stage::create(512, 375);
    rt::PointerDriver pointer{stage};
    std::shared_ptr<rt::Sprite> tray = box(50, 50, 200, 100), tool = box(10, 10, 40, 40), sibling = box(100, 10, 40, 40);
    Strings log;
};

// Every drag event is heard on the object first and on the property second.
const Strings START{"ui:dragStart", "property:dragStart"};
const Strings START_AND_RELEASE{"ui:dragStart", "property:dragStart", "ui:dragRelease", "property:dragRelease"};

TEST_F(DragScene, TheToolFollowsThePointerKeepingItsOffset) {
    auto drag = attach(false, false);
    pickUpAndMove(30, 20);
    EXPECT_TRUE(drag->isDragging());
    // The tray is not scaled, so a pointer move of (30, 20) shifts the tool from (10, 10) to (40,
    // 30) in the tray's space.
    EXPECT_DOUBLE_EQ(tool->x(), 40);
    EXPECT_DOUBLE_EQ(tool->y(), 30);
    EXPECT_EQ(log, START);
    pointer.release(100, 90);
    EXPECT_FALSE(drag->isDragging());
    EXPECT_EQ(log, START_AND_RELEASE);
    pointer.move(200, 200);
    EXPECT_DOUBLE_EQ(tool->x(), 40);
}

// Where a drop by the pointer release leaves the tool.
struct DropCase {
    bool moveToStage, back;
    bool inTray;
    double x, y;  // in the parent's space
    // Whether the tool is the last child of its parent after the drop.
    bool onTop;
};

// googletest finds this by argument-dependent lookup and prints the words instead of raw bytes
// when a case fails.
void PrintTo(const DropCase& c, std::ostream* os) {
    *os << (c.moveToStage ? "move to stage" : "stay in tray") << (c.back ? ", back" : ", no back");
}

class DropTable : public DragScene, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTable, LeavesTheToolWhereItBelongs) {
    const DropCase& c = GetParam();
    attach(c.moveToStage, c.back);
    pickUpAndMove(30, 20);
    pointer.release(100, 90);
    auto parent = tool->parent();
    // Both branches are cast to the container type, since a conditional expression needs one
    // common type.
    EXPECT_EQ(parent, c.inTray ? std::static_pointer_cast<rt::DisplayObjectContainer>(tray)
                               : std::static_pointer_cast<rt::DisplayObjectContainer>(stage));
    EXPECT_DOUBLE_EQ(tool->x(), c.x);
    EXPECT_DOUBLE_EQ(tool->y(), c.y);
    // Compared as two bools, so a tool wrongly on top fails as well. A tool that never left the
    // tray is at index 0 of 2, not on top; one that went to the stage and back is added again at
    // the end, at index 1 of 2.
    EXPECT_EQ(parent->getChildIndex(*tool) == parent->numChildren() - 1, c.onTop);
}

// Lifted onto the stage, the tool's origin comes under the pointer, then keeps that offset (none).
INSTANTIATE_TEST_SUITE_P(Drops, DropTable,
                         ::testing::Values(DropCase{false, false, true, 40, 30, false},
                                           DropCase{false, true, true, 10, 10, false},
                                           DropCase{true, false, false, 100, 90, true},
                                           DropCase{true, true, true, 10, 10, true}));

// On a stretched stage a tool lifted onto the stage is shown in its true proportions; picked up
// again and again it must neither shrink further nor keep the correction once back in its tray.
TEST_F(DragScene, LiftedOntoAStretchedStageTheToolKeepsItsSizeAcrossDrags) {
    testsupport::useScreen(stage, {.width = 1920, .height = 1080});  // sx 3.75, sy 2.88
    // The width is narrowed to cancel the stretch: 40 x 2.88 / 3.75 = 30.72, which covers 30.72 x
    // 3.75 = 115.2 pixels, as many as the height of 40 x 2.88.
    const double lifted = 40 * 2.88 / 3.75;
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "back" : "no back");
        // The round without going back leaves the tool on the stage with its narrowed scale, so
        // parent, scale and place are put back before the next round.
        tray->addChild(tool);
        tool->setScaleX(1);
        tool->setScaleY(1);
        tool->setX(10);
        tool->setY(10);
        auto drag = attach(true, back);
        for (int pickUp = 0; pickUp < 3; ++pickUp) {
            // A drop may leave the tool in another place and width, so its middle is measured anew
            // for each pick-up.
            rt::Rectangle shown = tool->getBounds(nullptr);
            rt::Point middle{shown.x + shown.width / 2, shown.y + shown.height / 2};
            pointer.press(middle.x, middle.y);
            EXPECT_NEAR(tool->width(), lifted, 1e-9) << "pick-up " << pickUp;
            EXPECT_NEAR(tool->height(), 40, 1e-9) << "pick-up " << pickUp;
            pointer.release(middle.x, middle.y);
            EXPECT_NEAR(tool->width(), back ? 40 : lifted, 1e-9) << "drop " << pickUp;
            EXPECT_NEAR(tool->height(), 40, 1e-9) << "drop " << pickUp;
        }
        // The next round attaches a property of its own; with this one still there, both would act
        // on the same press.
        PropertyManager::removeProperty(drag);
    }
    // The screen measurements are static state and would otherwise carry over into later tests.
    kit::GameInfo_internal::reset();
}

TEST_F(DragScene, StoppingWithoutGoingBackLeavesTheToolAndTheLaterReleaseDoesNothing) {
    auto drag = attach(false, true);
    pickUpAndMove(30, 20);
    // The argument overrides the property's own setting: it was built to go back, yet the tool
    // stays at (40, 30).
    drag->stopDragging(false);
    EXPECT_FALSE(drag->isDragging());
    EXPECT_EQ(log, START_AND_RELEASE);
    pointer.move(200, 200);
    pointer.release(200, 200);
    EXPECT_DOUBLE_EQ(tool->x(), 40);
    EXPECT_DOUBLE_EQ(tool->y(), 30);
    EXPECT_EQ(log, START_AND_RELEASE);
    drag->stopDragging(true);  // no drag: nothing
    EXPECT_DOUBLE_EQ(tool->x(), 40);
}

TEST_F(DragScene, ACancelledPointerEndsTheDragAsAReleaseWould) {
    auto drag = attach(false, true);
    pickUpAndMove(30, 20);
    // A cancel brings no release position, but the tool still goes back and the release events
    // still fire, once each.
    pointer.cancel();
    EXPECT_FALSE(drag->isDragging());
    EXPECT_DOUBLE_EQ(tool->x(), 10);
    EXPECT_EQ(log, START_AND_RELEASE);
    pointer.move(200, 200);
    EXPECT_DOUBLE_EQ(tool->x(), 10);
}

TEST_F(DragScene, DisposeDuringADragPutsTheToolBackAndReleasesBeforeDisposed) {
    auto drag = attach(false, true);
    pickUpAndMove(30, 20);
    PropertyManager::removeProperty(tool);
    EXPECT_DOUBLE_EQ(tool->x(), 10);
    // The drag is finished before the property is disposed, so both release events precede it. The
    // tool listens for the disposal too but hears none.
    EXPECT_EQ(log, (Strings{"ui:dragStart", "property:dragStart", "ui:dragRelease", "property:dragRelease",
                            "property:disposed"}));
    EXPECT_FALSE(drag->dragData().has_value());
    pointer.move(200, 200);
    EXPECT_DOUBLE_EQ(tool->x(), 10);
}

TEST_F(DragScene, TheOwnerMayRemoveThePropertyWhenItHearsTheRelease) {
    auto drag = attach(false, true);
    // Makes the removal re-entrant: removing ends the drag, the drag fires its release, and this
    // listener removes again before the outer call has returned. The disposal must still happen
    // exactly once.
    tool->addEventListener(PropertyEvent::DRAG_RELEASE, [this](rt::Event&) { PropertyManager::removeProperty(tool); });
    pickUpAndMove(30, 20);
    PropertyManager::removeProperty(tool);  // the release listener removes it again from inside
    EXPECT_EQ(std::count(log.begin(), log.end(), "property:disposed"), 1);
    EXPECT_EQ(drag->ui(), nullptr);
    EXPECT_EQ(PropertyManager::size(), 0u);
}

TEST_F(DragScene, ReattachedBetweenDragsItEndsOnlyADragBegunAfterwards) {
    auto drag = attach(false, false);
    pickUpAndMove(30, 20);
    pointer.release(100, 90);
    // The same property object is attached a second time. A listener or drag state left from the
    // first attachment would show up in the freshly cleared log.
    PropertyManager::removeProperty(drag);
    PropertyManager::addProperty(tool, drag);
    log.clear();
    pointer.press(0, 0);  // not on the tool
    pointer.release(0, 0);
    EXPECT_TRUE(log.empty());
    // Dropped at (40, 30) in a tray at (50, 50), the tool spans 90 to 130 across and 80 to 120
    // down. The log must hold each event once, not doubled by the second attachment.
    pointer.press(110, 100);  // on the tool where it was dropped
    pointer.release(110, 100);
    EXPECT_EQ(log, START_AND_RELEASE);
}

TEST_F(DragScene, ReleasedBeforeTheZoomEndsTheToolHasItsSizeAgain) {
    attach(false, false, true);
    pickUpAndMove(30, 20);
    // Still inside the zoom, so the width lies above 40. The release must restore the size at
    // once, and the later 500 ms show that no zoom tween is left to enlarge it again.
    rt::Scheduler::instance().advance(100);
    EXPECT_GT(tool->width(), 40);
    pointer.release(100, 90);
    EXPECT_DOUBLE_EQ(tool->width(), 40);
    EXPECT_DOUBLE_EQ(tool->height(), 40);
    rt::Scheduler::instance().advance(500);
    EXPECT_DOUBLE_EQ(tool->width(), 40);
}

TEST_F(DragScene, TheZoomSettlesAtOnePointThreeTimesTheSize) {
    attach(false, false, true);
    pickUpAndMove(0, 0);
    rt::Scheduler::instance().advance(400);
    // 1.3 x 40 = 52 in both directions, reached within 400 ms.
    EXPECT_NEAR(tool->width(), 52, 1e-9);
    EXPECT_NEAR(tool->height(), 52, 1e-9);
}

TEST_F(DragScene, OtherTweensOfTheToolJumpToTheirEndWhenTheDragEnds) {
    attach(false, true);
    tool->setAlpha(0.2);
    // The clock is never advanced here, so an alpha of 1 can come only from the tween being
    // completed when the drag ends. Its x would end at 300, so the move back to 10 has to come
    // after that.
    rt::Tween::to(tool, 1, {{"alpha", 1.0}, {"x", 300.0}});
    pickUpAndMove(30, 20);
    pointer.release(100, 90);
    EXPECT_DOUBLE_EQ(tool->alpha(), 1);
    EXPECT_DOUBLE_EQ(tool->x(), 10);  // going back wins over the tween's end
    EXPECT_FALSE(rt::Tween::isTweening(tool.get()));
}

TEST_F(DragScene, APressOffTheStageIsIgnored) {
    auto drag = attach(false, false);
    // The tool keeps its parent but loses the stage. The pointer can no longer reach it, so the
    // press is dispatched to it by hand.
    stage->removeChild(tray);
    rt::MouseEvent press(rt::MouseEvent::MOUSE_DOWN, {70, 70}, {20, 20});
    tool->dispatchEvent(press);
    EXPECT_FALSE(drag->isDragging());
    EXPECT_TRUE(log.empty());
}

TEST_F(DragScene, OnlySpritesCanBeDragged) {
    auto plain = std::make_shared<rt::InteractiveObject>();
    // The type is checked when the property is attached, so the exception comes out of
    // addProperty().
    EXPECT_THROW(PropertyManager::addProperty(plain, std::make_shared<DragableProperty>()), std::invalid_argument);
}

TEST_F(DragScene, TheOwnersPayloadStaysUntilDispose) {
    auto drag = attach(false, false);
    // The cast must name the stored type exactly, or any_cast throws.
    EXPECT_EQ(std::any_cast<int>(drag->dragData()), 7);
    PropertyManager::removeProperty(drag);
    EXPECT_FALSE(drag->dragData().has_value());
}

}  // namespace
