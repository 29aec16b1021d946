/*
 * Runs clips over small hand-made timelines and checks the playhead, the frame actions and the
 * children that placements create and remove. The playhead moves in two ways: through goto calls,
 * which act at once, and through the shared Scheduler, which steps playing clips. place() and
 * fiveFrames() build the data, and the Clip fixture logs the actions that ran in arrivals. Clip
 * calls count frames from 1, while Timeline::frames is indexed from 0. Later tests cover creation,
 * unloaded domains and a clip destroyed by its own action.
 */
#include "runtime/display/MovieClip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Domain.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace {

using namespace rt;

ChildPlacement place(const std::string& name, double x = 0, const std::string& symbol = "Box") {
    ChildPlacement p;
    p.name = name;
    p.symbol = symbol;
    // Each call makes a new Shape, so a child that is placed again after being removed is a
    // different object.
    p.make = [] { return Shape::create(); };
    p.matrix = Matrix::translation(x, 0);
    return p;
}

// Five frames: "ball" on 1-3 (moving), "hat" on 4-5, labels "start" (1) and "end" (4), stop on 5.
std::shared_ptr<const Timeline> fiveFrames() {
    auto t = std::make_shared<Timeline>();
    t->frames.resize(5);
    // The ball's x is 0, 10 and 20 on frames 1 to 3; later tests rely on these values.
    for (int f = 0; f < 3; ++f) t->frames[f].placements.push_back(place("ball", f * 10));
    for (int f = 3; f < 5; ++f) t->frames[f].placements.push_back(place("hat"));
    t->frames[0].label = "start";
    t->frames[3].label = "end";
    t->frames[4].stop = true;
    return t;
}

class Clip : public ::testing::Test {
protected:
    std::shared_ptr<MovieClip> clip = MovieClip::create(fiveFrames());
    std::vector<int> arrivals;
    void recordEveryFrame() {
        // The frame number is captured by value, since the loop variable is gone when an action
        // runs. An action on frame 5 also takes the place of the timeline's stop mark there.
        for (int f = 1; f <= clip->totalFrames(); ++f) clip->addFrameScript(f, [this, f] { arrivals.push_back(f); });
    }
};

TEST_F(Clip, PlaysOneFramePerFrameAndStopsAtTheStopMark) {
    clip->addFrameScript(1, [this] { arrivals.push_back(1); });
    Scheduler::instance().advanceFrames(1);  // frame 1's action runs; the clip stays on 1
    EXPECT_EQ(clip->currentFrame(), 1);
    // Four more steps lead through 2, 3 and 4 to 5, where the stop mark holds the clip.
    Scheduler::instance().advanceFrames(4);
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_FALSE(clip->isPlaying());
    Scheduler::instance().advanceFrames(3);
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_EQ(arrivals, (std::vector<int>{1}));
}

TEST_F(Clip, LoopsWhenTheLastFrameActionPlaysOn) {
    recordEveryFrame();
    clip->addFrameScript(5, [this] { arrivals.push_back(5); });  // replaces the stop mark
    Scheduler::instance().advanceFrames(7);
    // The first step runs frame 1's action without moving; the other six go through 2, 3, 4 and 5,
    // then wrap to 1 and 2.
    EXPECT_EQ(arrivals, (std::vector<int>{1, 2, 3, 4, 5, 1, 2}));
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(Clip, LabelsAndClamping) {
    clip->gotoAndStop("end");
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(clip->currentLabel(), "end");
    clip->gotoAndStop(5);
    // currentLabel() looks back to the nearest label at or before the playhead, so frame 5 still
    // reports the label of frame 4. currentFrameLabel() reports only a label on the frame itself.
    EXPECT_EQ(clip->currentLabel(), "end");
    EXPECT_EQ(clip->currentFrameLabel(), "");
    // A number past the end is clamped to the last frame, but 0 and unknown labels are refused and
    // leave the playhead where it was.
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_THROW(clip->gotoAndStop("nowhere"), std::invalid_argument);
    EXPECT_THROW(clip->gotoAndPlay(0), std::invalid_argument);
    EXPECT_EQ(clip->currentFrame(), 5);
}

TEST_F(Clip, GotoRunsTheArrivedFrameActionAtOnce) {
    recordEveryFrame();
    clip->gotoAndStop(3);
    EXPECT_EQ(arrivals, (std::vector<int>{3}));
    clip->gotoAndStop(3);  // already there
    clip->nextFrame();
    clip->prevFrame();
    // The second goto to frame 3 adds nothing: an action runs on arrival, not when the clip is
    // already there.
    EXPECT_EQ(arrivals, (std::vector<int>{3, 4, 3}));
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(Clip, ActionMayStopOrRedirectThePlayhead) {
    clip->addFrameScript(2, [this] { clip->gotoAndPlay("end"); });
    clip->addFrameScript(4, [this] { clip->stop(); });
    // The first step stays on frame 1; the second reaches 2, whose action jumps to 4, whose action
    // stops the clip. The third step must then change nothing.
    Scheduler::instance().advanceFrames(3);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(Clip, GotoAndPlayOntoAStopMarkStops) {
    // The stop mark applies on arrival and so wins over the play request.
    clip->gotoAndPlay(5);
    EXPECT_FALSE(clip->isPlaying());
    clip->addFrameScript(5, nullptr);  // nothing to remove: still fine
}

TEST_F(Clip, ChildrenStayWhilePlacedOnConsecutiveFrames) {
    auto ball = clip->getChildByName("ball");
    ASSERT_NE(ball, nullptr);
    // This jumps over frame 2; the ball is placed on 1 to 3 without a gap, so the same object is
    // kept and only moved.
    clip->gotoAndStop(3);
    EXPECT_EQ(clip->getChildByName("ball"), ball);
    EXPECT_EQ(ball->x(), 20);  // the placement moved it
    clip->gotoAndStop(4);
    EXPECT_EQ(clip->getChildByName("ball"), nullptr);
    EXPECT_EQ(ball->parent(), nullptr);
    EXPECT_NE(clip->getChildByName("hat"), nullptr);
    clip->gotoAndStop(2);  // backwards: the ball is made again
    auto again = clip->getChildByName("ball");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, ball);
    EXPECT_EQ(again->x(), 10);
}

TEST_F(Clip, TimelineLeavesCodeChildrenAndCodeMovesAlone) {
    auto mine = Sprite::create();
    clip->addChild(mine);
    auto hatOwner = MovieClip::create(fiveFrames());
    hatOwner->gotoAndStop(4);
    auto hat = hatOwner->getChildByName("hat");
    hat->setX(77);        // code moves a child the timeline holds still
    // The hat's placement is the same on frames 4 and 5, so the timeline has no move to apply and
    // must not reset x to 0.
    hatOwner->gotoAndStop(5);
    EXPECT_EQ(hat->x(), 77);
    clip->gotoAndStop(4);
    // The round trip swaps ball for hat and back again, while the child added by code stays and
    // remains on top.
    clip->gotoAndStop(1);
    EXPECT_EQ(mine->parent(), clip);
    EXPECT_EQ(clip->getChildAt(clip->numChildren() - 1), mine);  // timeline children go below it
}

TEST_F(Clip, ReplacedSymbolUnderTheSameNameIsANewChild) {
    auto t = std::make_shared<Timeline>();
    t->frames.resize(2);
    t->frames[0].placements.push_back(place("face", 0, "Happy"));
    // Name and position match frame 1, so only the symbol tells the timeline to replace the child.
    t->frames[1].placements.push_back(place("face", 0, "Sad"));
    auto c = MovieClip::create(t);
    auto first = c->getChildByName("face");
    c->gotoAndStop(2);
    EXPECT_NE(c->getChildByName("face"), first);
    EXPECT_EQ(c->numChildren(), 1);
}

TEST(ClipCreation, StopMarkOnFrameOneHoldsTheNewClip) {
    auto t = std::make_shared<Timeline>();
    t->frames.resize(3);
    t->frames[0].stop = true;
    auto c = MovieClip::create(t);
    // The mark takes effect during create(), before the scheduler has stepped.
    EXPECT_FALSE(c->isPlaying());
    Scheduler::instance().advanceFrames(2);
    EXPECT_EQ(c->currentFrame(), 1);
    auto replaced = MovieClip::create(t);
    replaced->addFrameScript(1, [] {});  // takes the stop mark's place: the clip plays
    Scheduler::instance().advanceFrames(2);
    EXPECT_EQ(replaced->currentFrame(), 2);
}

TEST(ClipCreation, PlainMakeSharedClipBuildsWhenAdded) {
    auto t = fiveFrames();
    auto c = std::make_shared<MovieClip>(t);
    // Unlike a clip from create(), one constructed directly has no children until a container
    // receives it.
    EXPECT_EQ(c->numChildren(), 0);
    auto holder = Sprite::create();
    holder->addChild(c);
    EXPECT_NE(c->getChildByName("ball"), nullptr);
    MovieClip single;
    EXPECT_EQ(single.totalFrames(), 1);
}

TEST(ClipDomains, ActionsOfAnUnloadedDomainNeverRun) {
    int runs = 0;
    auto c = MovieClip::create(fiveFrames());
    {
        Domain level("level");
        {
            Domain::Scope in(level);
            c->addFrameScript(2, [&] { ++runs; });
        }
        c->gotoAndStop(2);
        EXPECT_EQ(runs, 1);
        // Leaving frame 2 makes the later goto a real arrival; without it the action would not run
        // whether or not the domain was unloaded.
        c->gotoAndStop(1);
        level.unload();
    }
    c->gotoAndStop(2);
    EXPECT_EQ(runs, 1);
}

TEST(ClipLifetime, ClipDestroyedByItsOwnActionIsSafe) {
    auto stage = Stage::create(100, 100);
    auto c = MovieClip::create(fiveFrames());
    stage->addChild(c);
    std::weak_ptr<MovieClip> weak = c;
    // The action captures the stage and not the clip, since a copy of c in here would keep the
    // clip alive and the weak pointer from expiring.
    c->addFrameScript(2, [&stage] { stage->removeChildren(); });
    // Now the stage holds the last reference, so removeChildren() destroys the clip while its own
    // action is still running on the second step.
    c.reset();
    Scheduler::instance().advanceFrames(3);
    EXPECT_TRUE(weak.expired());
}

}  // namespace
