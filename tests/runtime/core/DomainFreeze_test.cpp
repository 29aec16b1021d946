#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "runtime/core/Domain.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/input/Drag.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/input/PointerDriver.h"
#include "runtime/tween/Tween.h"

namespace {

using namespace rt;

// A content file's domain with one of everything its code can leave running: a delay, a tween,
// a playing clip with a frame action, listeners of the pointer, of frames and of the stage, and a
// drag. The same made by the program go on beside it.
class FrozenDomain : public ::testing::Test {
protected:
    Domain file{"swfs/QK_002.so"};
    std::shared_ptr<Stage> stage = Stage::create(512, 375);
    std::shared_ptr<Sprite> piece = Sprite::create(), programPiece = Sprite::create();
    std::shared_ptr<MovieClip> clip;
    PointerDriver pointer{stage};
    std::vector<std::string> heard;

    void SetUp() override {
        stage->addChild(piece);
        stage->addChild(programPiece);
        Domain::Scope code(file);
        setTimeout([this] { heard.push_back("delay"); }, 100);
        Tween::to(piece, 1, {{"x", 100.0}}, {.onComplete = [this] { heard.push_back("tween"); }});
        clip = std::make_shared<MovieClip>(std::make_shared<Timeline>(Timeline{{{}, {}, {}}}));
        clip->addFrameScript(3, [this] { heard.push_back("frame 3"); });
        stage->addChild(clip);
        for (const char* type : {MouseEvent::MOUSE_DOWN, Event::ENTER_FRAME, Event::REMOVED_FROM_STAGE})
            piece->addEventListener(type, [this, type](Event&) { heard.push_back(type); });
        stage->addEventListener(MouseEvent::MOUSE_DOWN, [this](Event&) { heard.push_back("stage press"); });
        piece->startDrag(true);
    }
    void TearDown() override { Drag::instance().stop(); }
};

TEST_F(FrozenDomain, StandsStillAndHearsOnlyWhatIsDoneToItsObjects) {
    file.freeze();
    Tween::to(programPiece, 1, {{"x", 100.0}});
    pointer.press(0, 0);
    pointer.move(50, 60);
    Scheduler::instance().advance(2000);
    stage->removeChild(piece);
    EXPECT_EQ(heard, (std::vector<std::string>{"removedFromStage"}));
    EXPECT_EQ(piece->x(), 0) << "neither the tween nor the drag moved it";
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(programPiece->x(), 100) << "the program's tween goes on";
    EXPECT_EQ(file.boundCount() > 0, true) << "frozen is not unloaded: the unload still cancels it all";
}

TEST_F(FrozenDomain, RunsUntilFrozen) {
    Scheduler::instance().advance(2000);
    EXPECT_EQ(piece->x(), 100);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "delay"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "tween"), 1);
    EXPECT_GT(std::count(heard.begin(), heard.end(), "frame 3"), 0) << "the clip loops through its frames";
    EXPECT_GT(std::count(heard.begin(), heard.end(), Event::ENTER_FRAME), 0);
}

// Killing a frozen domain's tween with completion, as the program may while it takes the
// domain's objects away, runs none of its code.
TEST_F(FrozenDomain, ATweenCompletedFromOutsideRunsNoCode) {
    file.freeze();
    Tween::killTweensOf(piece.get(), true);
    EXPECT_EQ(heard, std::vector<std::string>{});
}

}  // namespace
