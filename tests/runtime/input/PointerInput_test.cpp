#include "runtime/input/PointerInput.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/Drag.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/input/PointerDriver.h"
#include "runtime/input/PointerTarget.h"

namespace {

using namespace rt;

std::shared_ptr<Sprite> button(const std::string& name, double x, double y, double w = 40, double h = 40) {
    auto s = Sprite::create();
    s->setName(name);
    s->graphics().beginFill(0x3366FF);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

// Stage 512 x 375: "back" (0,0 200x200) below "front" (50,50 40x40); "front" holds "badge" (a
// child sprite at its local 20,20, 10x10).
class Pointer : public ::testing::Test {
protected:
    std::shared_ptr<Stage> stage = Stage::create(512, 375);
    std::shared_ptr<Sprite> back = button("back", 0, 0, 200, 200), front = button("front", 50, 50),
                            badge = button("badge", 20, 20, 10, 10);
    PointerDriver pointer{stage};
    std::vector<std::string> log;

    void SetUp() override {
        stage->addChild(back);
        stage->addChild(front);
        front->addChild(badge);
        for (auto& o : std::vector<std::shared_ptr<DisplayObject>>{stage, back, front, badge})
            for (const char* t : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK,
                                  MouseEvent::MOUSE_OUT})
                o->addEventListener(t, [this](Event& e) {
                    if (e.currentTarget() == e.target())
                        log.push_back(static_cast<DisplayObject*>(e.target())->name() + ":" + e.type());
                });
    }
    std::string targetAt(double x, double y) { return pointerTarget(*stage, {x, y})->name(); }
};

TEST_F(Pointer, TopmostObjectUnderThePointerIsTheTarget) {
    EXPECT_EQ(targetAt(10, 10), "back");
    EXPECT_EQ(targetAt(55, 55), "front");
    EXPECT_EQ(targetAt(75, 75), "badge");
    EXPECT_EQ(targetAt(300, 300), "");  // the bare stage
}

TEST_F(Pointer, TargetRules) {
    front->setMouseChildren(false);
    EXPECT_EQ(targetAt(75, 75), "front");
    front->setMouseChildren(true);
    front->setMouseEnabled(false);
    EXPECT_EQ(targetAt(55, 55), "back");   // its own drawing lets the pointer through
    EXPECT_EQ(targetAt(75, 75), "badge");  // its children still take it
    front->setMouseChildren(false);
    EXPECT_EQ(targetAt(75, 75), "back");   // the whole object lets it through
    front->setMouseEnabled(true);
    front->setVisible(false);
    EXPECT_EQ(targetAt(75, 75), "back");
}

TEST_F(Pointer, ShapesAndPicturesHitForTheirContainer) {
    auto holder = Sprite::create();
    holder->setName("holder");
    holder->setX(300);
    auto circle = Shape::create();
    circle->graphics().beginFill(0);
    circle->graphics().drawCircle(20, 20, 20);
    holder->addChild(circle);
    auto picture = BitmapData::create(20, 20, true, 0);
    picture->fillRect({0, 0, 10, 20}, 0xFF000000);
    auto bitmap = Bitmap::create(picture);
    bitmap->setY(100);
    holder->addChild(bitmap);
    stage->addChild(holder);
    EXPECT_EQ(targetAt(320, 20), "holder");
    EXPECT_EQ(targetAt(302, 2), "");  // inside the circle's bounds, outside the circle
    EXPECT_EQ(targetAt(305, 105), "holder");
    EXPECT_EQ(targetAt(315, 105), "");  // a transparent pixel
}

TEST_F(Pointer, MaskedPartsAreNotHit) {
    auto m = Shape::create();
    m->graphics().beginFill(0);
    m->graphics().drawRect(0, 0, 20, 20);
    back->addChild(m);
    back->setMask(m);
    EXPECT_EQ(targetAt(10, 10), "back");
    EXPECT_EQ(targetAt(150, 150), "");
}

TEST_F(Pointer, EventsBubbleToTheStageWithBothCoordinates) {
    double stageX = 0, localX = 0;
    std::string heardFrom;
    stage->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        heardFrom = static_cast<DisplayObject*>(e.target())->name();
        stageX = m.stageX();
        localX = m.localX();
    });
    pointer.press(77, 75);
    EXPECT_EQ(heardFrom, "badge");
    EXPECT_EQ(stageX, 77);
    EXPECT_EQ(localX, 7);  // 77 - 50 - 20
}

TEST_F(Pointer, ClickNeedsPressAndReleaseOnTheSameObject) {
    pointer.press(10, 10);
    pointer.release(12, 12);
    EXPECT_EQ(log, (std::vector<std::string>{"back:mouseDown", "back:mouseUp", "back:click"}));
    log.clear();
    pointer.press(10, 10);
    pointer.release(55, 55);  // released elsewhere
    EXPECT_EQ(log, (std::vector<std::string>{"back:mouseDown", "back:mouseOut", "front:mouseUp"}));
}

TEST_F(Pointer, OutGoesToTheObjectLeft) {
    pointer.move(55, 55);
    pointer.move(75, 75);
    pointer.move(300, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"front:mouseOut", "badge:mouseOut"}));
}

// A second finger pressed while one is held takes over: the held one lets go where it stands, as a
// cancel (its release, no click, "pointerCancel"), and the new one's press goes through. The first
// finger's later moves and its lift are heard no more, even once the second has lifted.
struct TakeOver {
    std::string what;
    Point first, second;
    bool dragBack;  // "back" dragged by the first finger, its drag ended by its own release
    std::vector<std::string> log;
};

void PrintTo(const TakeOver& c, std::ostream* out) { *out << c.what; }

class SecondFinger : public Pointer, public ::testing::WithParamInterface<TakeOver> {};

TEST_P(SecondFinger, TakesOverAsACancelOfTheFirst) {
    const TakeOver& c = GetParam();
    stage->addEventListener(PointerInput::POINTER_CANCEL, [&](Event&) { log.push_back("stage:pointerCancel"); });
    back->addEventListener(MouseEvent::MOUSE_UP, [&](Event&) { Drag::instance().stop(back.get()); });
    pointer.input().down(1, c.first);
    if (c.dragBack) {
        back->startDrag();
        pointer.input().move(1, {c.first.x + 30, c.first.y + 30});
    }
    pointer.input().down(2, c.second);
    EXPECT_EQ(Drag::instance().target(), nullptr) << "the first finger's drag let go";
    pointer.input().move(1, {400, 300});
    EXPECT_TRUE(pointer.input().pointerDown()) << "the second finger is the pointer";
    pointer.input().up(2, c.second);
    pointer.input().move(1, {60, 60});
    pointer.input().up(1, {60, 60});
    EXPECT_EQ(log, c.log);
    EXPECT_FALSE(pointer.input().pointerDown());
    EXPECT_EQ(stage->pointerPosition(), c.second) << "the first finger's reports moved the pointer";
    Drag::instance().stop();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SecondFinger,
    testing::Values(
        TakeOver{"over another object", {10, 10}, {55, 55}, false,
                 {"back:mouseDown", "back:mouseUp", "stage:pointerCancel", "back:mouseOut", "front:mouseDown",
                  "front:mouseUp", "front:click"}},
        TakeOver{"over the same object", {10, 10}, {150, 150}, false,
                 {"back:mouseDown", "back:mouseUp", "stage:pointerCancel", "back:mouseDown", "back:mouseUp",
                  "back:click"}},
        TakeOver{"over nothing", {10, 10}, {300, 300}, false,
                 {"back:mouseDown", "back:mouseUp", "stage:pointerCancel", "back:mouseOut", ":mouseDown", ":mouseUp",
                  ":click"}},
        TakeOver{"while the first drags", {10, 10}, {300, 300}, true,
                 {"back:mouseDown", "back:mouseUp", "stage:pointerCancel", "back:mouseOut", ":mouseDown", ":mouseUp",
                  ":click"}},
        TakeOver{"while the first drags over another object", {30, 30}, {300, 300}, true,
                 {"back:mouseDown", "back:mouseOut", "back:mouseUp", "front:mouseUp", "stage:pointerCancel",
                  "front:mouseOut", ":mouseDown", ":mouseUp", ":click"}}),
    [](const testing::TestParamInfo<TakeOver>& info) {
        std::string name;
        for (char ch : info.param.what) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// Once the pointer is free again, any pointer may start; a pointer pressed again after it was
// taken over is heard again.
TEST_F(Pointer, AnyPointerStartsOnceFree) {
    pointer.input().down(1, {10, 10});
    pointer.input().up(1, {10, 10});
    pointer.input().down(2, {55, 55});
    EXPECT_EQ(log.back(), "front:mouseDown");
    pointer.input().down(1, {10, 10});
    pointer.input().up(1, {10, 10});
    EXPECT_EQ(log.back(), "back:click");
}

TEST_F(Pointer, CancelSendsPointerCancelAndNoClick) {
    int cancels = 0;
    stage->addEventListener(PointerInput::POINTER_CANCEL, [&](Event&) { ++cancels; });
    pointer.press(10, 10);
    pointer.cancel();
    pointer.release(10, 10);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"back:mouseDown", "back:mouseUp"}));
}

// "back" dragged and lifted over "front", which lies above it: both hear the release, the held
// one first; their common container, the stage, hears it once.
TEST_F(Pointer, TheDraggedSpriteHearsAReleaseOverAnotherObject) {
    int stageUps = 0;
    stage->addEventListener(MouseEvent::MOUSE_UP, [&](Event&) { ++stageUps; });
    pointer.press(10, 10);
    back->startDrag();
    pointer.move(55, 55);
    pointer.release(55, 55);
    EXPECT_EQ(log, (std::vector<std::string>{"back:mouseDown", "back:mouseOut", "back:mouseUp", "front:mouseUp"}));
    EXPECT_EQ(stageUps, 1) << "the stage hears each release once, as it bubbles";
    EXPECT_EQ(Drag::instance().target(), back) << "the drag itself ends only when its owner stops it";
    Drag::instance().stop();
}

// A release that reaches the dragged sprite itself, or a child of it, brings no second one.
TEST_F(Pointer, TheDraggedSpriteOnTheReleasePathHearsItOnce) {
    int frontUps = 0;
    front->addEventListener(MouseEvent::MOUSE_UP, [&](Event&) { ++frontUps; });
    pointer.press(75, 75);
    front->startDrag();
    pointer.release(75, 75);
    EXPECT_EQ(frontUps, 1);
    Drag::instance().stop();
}

// A cancel is a release where the pointer is, without the click; then the stage hears the cancel.
TEST_F(Pointer, CancelReleasesWhatIsHeldWhereThePointerIs) {
    stage->addEventListener(PointerInput::POINTER_CANCEL, [&](Event&) { log.push_back("stage:pointerCancel"); });
    pointer.press(10, 10);
    back->startDrag();
    pointer.move(55, 55);
    pointer.cancel();
    EXPECT_EQ(log, (std::vector<std::string>{"back:mouseDown", "back:mouseOut", "back:mouseUp", "front:mouseUp",
                                             "stage:pointerCancel"}));
    Drag::instance().stop();
    log.clear();
    pointer.cancel();  // with no pointer down there is nothing to release
    EXPECT_EQ(log, (std::vector<std::string>{"stage:pointerCancel"}));
}

TEST_F(Pointer, AReleaseWithoutAPressIsNone) {
    pointer.release(10, 10);
    pointer.input().down(1, {10, 10});
    pointer.input().up(2, {10, 10});  // another pointer than the one down
    EXPECT_EQ(log, (std::vector<std::string>{"back:mouseDown"}));
    EXPECT_TRUE(pointer.input().pointerDown());
}

TEST_F(Pointer, TargetRemovedDuringPressGetsNoClick) {
    front->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { stage->removeChild(front); });
    pointer.press(55, 55);
    pointer.release(55, 55);
    EXPECT_EQ(log, (std::vector<std::string>{"front:mouseDown", "back:mouseUp"}));
}

TEST_F(Pointer, DriverFindsObjectsByName) {
    pointer.clickOn("badge");
    EXPECT_EQ(log.back(), "badge:click");
    EXPECT_THROW(pointer.pressOn("nobody"), std::invalid_argument);
    EXPECT_FALSE(pointer.input().pointerDown());
}

TEST_F(Pointer, HandCursorFollowsTheObjectUnderThePointer) {
    front->setButtonMode(true);
    pointer.move(75, 75);
    EXPECT_TRUE(pointer.input().overHandCursor());
    pointer.move(10, 10);
    EXPECT_FALSE(pointer.input().overHandCursor());
}

}  // namespace
