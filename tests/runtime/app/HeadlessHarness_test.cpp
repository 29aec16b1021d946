/*
 * Drives a stage without a window: frames advance on the scheduler's virtual clock, made-up
 * pointer input reaches the objects, and the painted frame can be read or saved. The scheduler is
 * shared by the whole process, so time and frames are measured as differences from a starting
 * value.
 */
#include "runtime/app/HeadlessHarness.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/core/Scheduler.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace rt {
namespace {

std::shared_ptr<Sprite> button(const std::string& name, double x) {
    auto b = Sprite::create();
    b->setName(name);
    b->graphics().beginFill(0x000000);
    b->graphics().drawRect(0, 0, 20, 20);
    b->graphics().endFill();
    b->setX(x);
    return b;
}

// The 100 x 50 stage fills a 200 x 100 frame, so one design unit is 2 pixels. The stage must stay
// declared before the harness, which is built from it.
struct Headless : ::testing::Test {
    std::shared_ptr<Stage> stage = Stage::create(100, 50);
    HeadlessHarness harness{stage, 200, 100};
};

TEST_F(Headless, FramesRunOnTheVirtualClockAndRepaintWhatMoved) {
    auto box = button("box", 0);
    stage->addChild(box);
    // Moves one unit in each frame, as an animation on the per-frame event would.
    box->addEventListener(Event::ENTER_FRAME, box.get(), [b = box.get()](Event&) { b->setX(b->x() + 1); });
    const auto frames = Scheduler::instance().frameCount();
    const double start = Scheduler::instance().now();
    harness.runFrames(30);
    EXPECT_EQ(Scheduler::instance().frameCount(), frames + 30);
    // Thirty frames at 60 a second take 500 ms; the tolerance is about one frame.
    EXPECT_NEAR(Scheduler::instance().now() - start, 500, 17);
    EXPECT_DOUBLE_EQ(box->x(), 30);
    // The box now covers units 30 to 50, which is pixels 60 to 100, so pixel 61 is inside it.
    // Pixel 56 was last covered at x = 28 and is white only if the vacated area was repainted.
    const BitmapData& f = harness.frame();
    EXPECT_EQ(f.getPixel32(2 * 30 + 1, 10), 0xFF000000u);  // where the box is now, at screen scale
    EXPECT_EQ(f.getPixel32(2 * 29 - 2, 10), 0xFFFFFFFFu);   // where it was
}

TEST_F(Headless, SyntheticPointerReachesNamedObjectsInDesignUnits) {
    auto left = button("left", 0), right = button("right", 60);
    stage->addChild(left);
    stage->addChild(right);
    std::vector<std::string> clicks;
    // The listeners capture raw pointers, since a shared one would make each button own itself.
    for (auto b : {left, right})
        b->addEventListener("click", b.get(), [&clicks, b = b.get()](Event&) { clicks.push_back(b->name()); });
    harness.pointer().clickOn("right");
    harness.pointer().click(10, 10);
    EXPECT_EQ(clicks, (std::vector<std::string>{"right", "left"}));
}

TEST_F(Headless, CaptureWritesTheCurrentFrame) {
    stage->addChild(button("box", 0));
    const std::string path = std::string(TEST_OUT_DIR) + "/headless_capture.png";
    std::filesystem::remove(path);
    harness.capture(path);
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    // A picture that cannot be written must throw, not pass silently.
    EXPECT_THROW(harness.capture("/no/such/folder/frame.png"), std::runtime_error);
}

}  // namespace
}  // namespace rt
