/*
 * Exercises one cleanable spot as a state machine over its clip: a catch plays the clip, a release
 * stops it, and reaching the last frame completes the cleaning. Most tests send the tool's events
 * directly to the spot and step frames by hand, then compare status, current frame, reported
 * progress and the number of completions. The flags given at creation change single steps of that
 * path, such as playing on without a tool, rewinding when done or pausing while the pointer rests.
 * The last test joins two spots that take turns.
 */
#include "src/modules/cure/CureItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "src/modules/cure/CureItemProperty.h"
#include "src/modules/cure/CureItemStatus.h"
#include "src/modules/cure/ToolItem.h"
#include "tests/src/modules/cure/CureScene.h"

namespace {

using kit::CureEvent;
using kit::CureItem;
using kit::CureItemProperty;
using kit::CureItemStatus;

// A five-frame spot on its own, driven by events as a tool would send them.
class SpotTest : public curetest::CureScene {
protected:
    // Makes a new spot in place of the one held and listens to it. `progress` and `completions`
    // are not cleared, so they add up over repeated calls within a test.
    std::shared_ptr<CureItem> makeSpot(int flags = 0, int frames = 5) {
        spot = CureItem::create(spotClip("dirty_1_1", 100, 100, frames), flags);
        spot->addEventListener(CureEvent::DIRTY_CLEANING_PROGRESS, [this](rt::Event& e) {
            progress.push_back(dynamic_cast<CureEvent&>(e).data().asNumber());
        });
        spot->addEventListener(CureEvent::DIRTY_CLEANED, [this](rt::Event&) { ++completions; });
        return spot;
    }
    // Goes straight to the spot, without pointer or hit test, so a test can send orders of events
    // that a real drag would hardly produce.
    void send(const char* type) { spot->dispatchEvent(CureEvent(type, spot, tool)); }

    // Wraps an empty sprite, since these tests need it just to fill the tool's place in the
    // events.
    std::shared_ptr<kit::ToolItem> tool = std::make_shared<kit::ToolItem>(rt::Sprite::create());
    std::shared_ptr<CureItem> spot;
    std::vector<double> progress;
    int completions = 0;
};

TEST_F(SpotTest, CatchPlaysToTheEndReportingEveryFrameButTheFirst) {
    makeSpot();
    send(CureEvent::DIRTY_CATCHED);
    EXPECT_EQ(spot->status(), CureItemStatus::CLEANING);
    frames(10);
    // Progress is the current frame over the total: frame 2 of 5 gives 0.4 and frame 5 gives 1.
    // Frame 1 would be 0.2 but is where the clip already stands. Ten steps for five frames show
    // that nothing is reported after the end.
    EXPECT_EQ(progress, (std::vector<double>{0.4, 0.6, 0.8, 1.0}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(spot->status(), CureItemStatus::CLEANED);
    EXPECT_EQ(spot->cleanedTimes(), 1);
    EXPECT_TRUE(spot->cleaned());
    EXPECT_EQ(spot->ui()->currentFrame(), 5);
}

TEST_F(SpotTest, ReleaseHalfWayKeepsTheFrameAndTheNextCatchGoesOn) {
    makeSpot();
    send(CureEvent::DIRTY_CATCHED);
    frames(2);
    send(CureEvent::DIRTY_RELEASED);
    int stoppedAt = spot->ui()->currentFrame();
    // The exact frame is left open; it has to be past the first for the check that it is kept to
    // mean something.
    EXPECT_GT(stoppedAt, 1);
    EXPECT_EQ(spot->status(), CureItemStatus::NORMAL);
    frames(5);
    EXPECT_EQ(spot->ui()->currentFrame(), stoppedAt);
    EXPECT_FALSE(spot->cleaned());
    send(CureEvent::DIRTY_CATCHED);
    frames(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(SpotTest, AutoCleanPlaysOnWithoutToolAndIgnoresANewCatch) {
    makeSpot(CureItemProperty::AUTO_CLEAN_WHEN_CATCHED);
    send(CureEvent::DIRTY_CATCHED);
    frames(1);
    send(CureEvent::DIRTY_RELEASED);
    EXPECT_EQ(spot->status(), CureItemStatus::CLEANING);
    int frame = spot->ui()->currentFrame();
    // A second catch during cleaning must leave the clip where it is, neither rewinding it nor
    // moving it on.
    send(CureEvent::DIRTY_CATCHED);
    EXPECT_EQ(spot->ui()->currentFrame(), frame);
    frames(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(spot->status(), CureItemStatus::CLEANED);
}

TEST_F(SpotTest, ResetWhenCleanedCountsEveryCompletionAndIsCleanOnlyAtRest) {
    makeSpot(CureItemProperty::RESET_WHEN_CLEANED);
    send(CureEvent::DIRTY_CATCHED);
    frames(10);
    EXPECT_EQ(spot->status(), CureItemStatus::NORMAL);
    EXPECT_EQ(spot->ui()->currentFrame(), 1);
    // The clip is back at frame 1, so being clean cannot be read from the frame. A past completion
    // counts while the spot rests, stops counting during the next run, and counts again after it.
    EXPECT_TRUE(spot->cleaned());
    send(CureEvent::DIRTY_CATCHED);
    frames(2);
    EXPECT_FALSE(spot->cleaned());
    frames(10);
    EXPECT_TRUE(spot->cleaned());
    EXPECT_EQ(spot->cleanedTimes(), 2);
}

// An auto-clean spot that resets when cleaned is back at "normal" when the tool that caught it
// hears the completion and releases it; that release must not start it over.
TEST_F(SpotTest, AutoCleanSpotResetWhenCleanedCompletesOnceAndStaysAtRest) {
    // The flags are bits and can be combined.
    makeSpot(CureItemProperty::AUTO_CLEAN_WHEN_CATCHED | CureItemProperty::RESET_WHEN_CLEANED);
    send(CureEvent::DIRTY_CATCHED);
    frames(10);
    ASSERT_EQ(completions, 1);
    send(CureEvent::DIRTY_RELEASED);
    frames(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(spot->status(), CureItemStatus::NORMAL);
    EXPECT_EQ(spot->ui()->currentFrame(), 1);
    EXPECT_FALSE(spot->ui()->isPlaying());
}

TEST_F(SpotTest, AutoCleanSpotResetWhenCleanedLeftByItsToolCompletesOnce) {
    // The flags come from the clip's name here, as addCureItemUI is given nothing else.
    auto clip = spotClip("dirty_1_1$1$1", 100, 100);
    auto item = cure->addCureItemUI(clip);
    item->addEventListener(CureEvent::DIRTY_CLEANED, [this](rt::Event&) { ++completions; });
    auto toolItem = cure->addToolItemUI(toolClip("tool_1"));
    dragTo(*toolItem, 110, 110);
    pointer.release(110, 110);
    // Far more frames than one cleaning takes, so a second run started by the release would show
    // up in the counts.
    frames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(item->cleanedTimes(), 1);
    EXPECT_EQ(item->status(), CureItemStatus::NORMAL);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(SpotTest, ACleanedSpotIgnoresCatchAndRelease) {
    makeSpot();
    send(CureEvent::DIRTY_CATCHED);
    frames(10);
    // Release and catch are both sent, as either could wrongly put a finished spot back to normal
    // or start it again.
    send(CureEvent::DIRTY_RELEASED);
    send(CureEvent::DIRTY_CATCHED);
    frames(10);
    EXPECT_EQ(spot->status(), CureItemStatus::CLEANED);
    EXPECT_EQ(completions, 1);
}

TEST_F(SpotTest, ResetWhenAimedRewindsOnlyWithTheFlag) {
    for (int flags : {0, CureItemProperty::RESET_WHEN_AIMED}) {
        makeSpot(flags);
        send(CureEvent::DIRTY_CATCHED);
        frames(2);
        send(CureEvent::DIRTY_RELEASED);
        send(CureEvent::DIRTY_AIMED);
        // Both sides are booleans: without the flag the clip must stay past frame 1, with it the
        // clip must be back there.
        EXPECT_EQ(spot->ui()->currentFrame() == 1, flags != 0) << flags;
    }
}

TEST_F(SpotTest, HiddenSpotReportsFullProgressAndIsRewound) {
    makeSpot();
    send(CureEvent::DIRTY_CATCHED);
    frames(2);
    spot->setAvailable(false);
    EXPECT_FALSE(spot->ui()->visible());
    EXPECT_EQ(spot->ui()->currentFrame(), 1);
    // Full progress is not taken from the frame, which has gone back to 1 of 5. The status is left
    // as it was, so a hidden spot can still read as cleaning.
    EXPECT_DOUBLE_EQ(spot->cleanedProgress(), 1);
    EXPECT_EQ(spot->status(), CureItemStatus::CLEANING);
}

TEST_F(SpotTest, StayCheckPausesWhileThePointerRestsAndResumesWhenItMoves) {
    // Two hundred frames keep the clip from reaching its end before the stay check comes round.
    makeSpot(CureItemProperty::STOP_CLEAN_WHEN_STAY, 200);
    // The pointer is put in place before the catch, so it has not moved when the first check
    // looks.
    pointer.move(100, 100);
    send(CureEvent::DIRTY_CATCHED);
    clock.advance(CureItem::STAY_CHECK_MS);
    // A pause does not change the status; just the clip stands still. Code that asks whether
    // cleaning is under way must not rely on isPlaying().
    EXPECT_EQ(spot->status(), CureItemStatus::CLEANING);
    EXPECT_FALSE(spot->ui()->isPlaying());
    int frame = spot->ui()->currentFrame();
    frames(3);
    EXPECT_EQ(spot->ui()->currentFrame(), frame);
    pointer.move(110, 100);
    clock.advance(CureItem::STAY_CHECK_MS);
    EXPECT_TRUE(spot->ui()->isPlaying());
}

TEST_F(SpotTest, AutoCleanSpotPausedByTheStayCheckPlaysOnWhenReleased) {
    makeSpot(CureItemProperty::STOP_CLEAN_WHEN_STAY | CureItemProperty::AUTO_CLEAN_WHEN_CATCHED, 200);
    pointer.move(100, 100);
    send(CureEvent::DIRTY_CATCHED);
    clock.advance(CureItem::STAY_CHECK_MS);
    ASSERT_FALSE(spot->ui()->isPlaying());
    send(CureEvent::DIRTY_RELEASED);
    // Exceeds the 200 frames of the clip, so it reaches its end from wherever the pause left it.
    frames(250);
    EXPECT_EQ(completions, 1);
}

TEST_F(SpotTest, AlternatingPairTakesTurnsAndRejectsBadPairing) {
    makeSpot();
    auto partner = CureItem::create(spotClip("dirty_1_2", 200, 100));
    EXPECT_THROW(partner->setAvailableAfter(nullptr), std::invalid_argument);
    // Works after the refused null, which must not use up the one pairing allowed. The partner is
    // hidden at once and waits for the spot.
    partner->setAvailableAfter(spot);
    EXPECT_FALSE(partner->available());
    EXPECT_FALSE(partner->ui()->visible());
    try {
        // Even the same spot is refused a second time. The try block is there to compare the
        // message, and FAIL() catches the case of no throw.
        partner->setAvailableAfter(spot);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "You can not reset this value!");
    }
    send(CureEvent::DIRTY_CATCHED);
    frames(10);
    EXPECT_TRUE(partner->available());
    EXPECT_FALSE(spot->available());
    partner->dispatchEvent(CureEvent(CureEvent::DIRTY_CATCHED, partner, tool));
    frames(10);
    EXPECT_TRUE(spot->available());
    EXPECT_FALSE(partner->available());
    // The spot returns rewound, ready for another turn.
    EXPECT_EQ(spot->ui()->currentFrame(), 1);
}

}  // namespace
