/*
 * Drags sprites with a simulated pointer and checks where they end up in their parent's space. One
 * shared Drag instance serves all objects, so a new drag replaces the current one, and the fixture
 * ends any drag after each test. The layer is shifted by 10 so that mixing up stage and parent
 * coordinates shows in x.
 */
#include "runtime/input/Drag.h"

#include <gtest/gtest.h>

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/PointerDriver.h"

namespace {

using namespace rt;

// A 20 x 20 piece at (100, 100) inside a layer moved to (10, 0), so parent and stage spaces differ.
class Dragging : public ::testing::Test {
protected:
    std::shared_ptr<Stage> stage = Stage::create(512, 375);
    std::shared_ptr<Sprite> layer = Sprite::create(), piece = Sprite::create(), other = Sprite::create();
    // Must be declared after stage, because members are initialised in declaration order and this
    // one takes the stage.
    PointerDriver pointer{stage};
    void SetUp() override {
        stage->addChild(layer);
        layer->setX(10);
        layer->addChild(piece);
        layer->addChild(other);
        piece->graphics().beginFill(0);
        piece->graphics().drawRect(0, 0, 20, 20);
        piece->setX(100);
        piece->setY(100);
    }
    void TearDown() override { Drag::instance().stop(); }
};

TEST_F(Dragging, KeepsTheOffsetToThePointer) {
    pointer.press(115, 105);  // 5 right and 5 down of the origin in stage space
    piece->startDrag();
    pointer.move(215, 55);
    // The pointer at 215 less the offset of 5 is 210 on the stage, and less the layer's 10 it is
    // 200.
    EXPECT_EQ(piece->x(), 200);
    EXPECT_EQ(piece->y(), 50);
}

TEST_F(Dragging, LockCenterPutsTheOriginUnderThePointer) {
    pointer.press(115, 105);
    piece->startDrag(true);
    EXPECT_EQ(piece->x(), 105);  // at once, in the parent's space
    EXPECT_EQ(piece->y(), 105);
    pointer.move(60, 70);
    EXPECT_EQ(piece->x(), 50);
    EXPECT_EQ(piece->y(), 70);
}

TEST_F(Dragging, ZeroHeightBoundAllowsOnlyHorizontalMovement) {
    pointer.press(110, 100);
    // The bounds are in the parent's space and limit the origin to x 0 to 300 and y 100. The
    // pointer at 500 asks for 490 and gets 300; at -50 it asks for -60 and gets 0.
    piece->startDrag(false, Rectangle{0, 100, 300, 0});
    pointer.move(500, 300);
    EXPECT_EQ(piece->x(), 300);
    EXPECT_EQ(piece->y(), 100);
    pointer.move(-50, 0);
    EXPECT_EQ(piece->x(), 0);
    EXPECT_EQ(piece->y(), 100);
}

TEST_F(Dragging, LastsUntilStoppedWhateverThePointerDoes) {
    pointer.press(110, 100);
    piece->startDrag();
    pointer.release(110, 100);
    // Neither the release nor the cancel ends the drag; only stopping the dragged object does.
    pointer.cancel();
    pointer.move(210, 100);
    EXPECT_EQ(piece->x(), 200);
    other->stopDrag();  // not the one dragged: nothing changes
    pointer.move(220, 100);
    EXPECT_EQ(piece->x(), 210);
    piece->stopDrag();
    pointer.move(300, 300);
    EXPECT_EQ(piece->x(), 210);
    EXPECT_EQ(Drag::instance().target(), nullptr);
}

TEST_F(Dragging, OneObjectAtATime) {
    piece->startDrag();
    other->startDrag();
    EXPECT_EQ(Drag::instance().target(), other);
    double before = piece->x();
    pointer.move(400, 300);
    EXPECT_EQ(piece->x(), before);
}

TEST_F(Dragging, DeadTargetEndsTheDrag) {
    auto loose = Sprite::create();
    layer->addChild(loose);
    loose->startDrag();
    layer->removeChild(loose);
    // This drops the last reference, so the drag must not own its target, or the sprite would live
    // on.
    loose.reset();
    pointer.move(10, 10);
    EXPECT_EQ(Drag::instance().target(), nullptr);
}

TEST_F(Dragging, PointerThatStaysPutLeavesTheTargetWhereItWasMoved) {
    pointer.press(110, 100);
    piece->startDrag();
    piece->setY(140);  // moved by something else, as a tween does
    // A release at the unchanged position must not pull the piece back to y 100; the next real
    // move places it from the pointer again.
    pointer.release(110, 100);
    EXPECT_EQ(piece->y(), 140);
    pointer.move(110, 110);
    EXPECT_EQ(piece->y(), 110);
}

}  // namespace
