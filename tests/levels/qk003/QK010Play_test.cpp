// The mama-bear care level played with a finger on the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "tests/levels/support/LevelScene.h"
#include "tests/levels/support/SpotSparkle.h"

namespace {

using Events = std::vector<std::string>;
using Steps = std::vector<std::pair<const char*, const char*>>;

// Each tool with its spots, the one nearer the panel first.
const Steps FIRST_GROUP = {{"tool_1", "dirty_1_1$1"}, {"tool_1", "dirty_1_2$1"}, {"tool_2", "dirty_2_1$1"},
                           {"tool_2", "dirty_2_2$1"}, {"tool_3", "dirty_3_1$1"}};
// Four steps for three tools. Like tool_1 and tool_2 in the first group, tool_5 is finished after
// its second spot.
const Steps SECOND_GROUP = {{"tool_4", "dirty_4_1$1"}, {"tool_5", "dirty_5_2$1"}, {"tool_5", "dirty_5_1$1"},
                            {"tool_6", "dirty_6_1$1"}};

// Runs the level from lists of tool and spot pairs. The second group can be played once the first
// is clean and the panel has changed, so tests go through the lists in order.
class QK010Play : public leveltest::LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        load("QK_003", "level3");
    }

    std::shared_ptr<rt::MovieClip> spot(const std::string& name) const { return findAs<rt::MovieClip>(name); }
    // A spot's clip plays through its cleaning, so standing on the last frame means clean.
    static bool clean(const rt::MovieClip& spot) { return spot.currentFrame() == spot.totalFrames(); }

    // Drags the tool onto the spot and waits until the spot has cleaned and the tool is back.
    void cleanWith(const std::string& tool, const std::string& spotName) {
        // The wait covers both the cleaning and the tool's return, so the same tool can be picked
        // up again at once. The assertion leaves just this helper; the calling test carries on
        // after a failure.
        drag(tool, spotName);
        wait(1000);
        ASSERT_TRUE(clean(*spot(spotName))) << tool << " did not clean " << spotName;
    }
    void play(const Steps& steps) {
        for (const auto& [tool, spotName] : steps) cleanWith(tool, spotName);
    }
    // Plays the first group, waits out the panel's change and plays the second up to the moment
    // its last spot is clean.
    void playToTheLastSpot() {
        // Returns on the very frame the last spot turns clean, without the usual second of
        // waiting, so that the caller can act while the end of the level is still pending.
        play(FIRST_GROUP);
        wait(1100);
        play({SECOND_GROUP.begin(), SECOND_GROUP.end() - 1});
        auto [tool, last] = SECOND_GROUP.back();
        drag(tool, last);
        while (!clean(*spot(last))) frames(1);
    }
    int voiceCues() const { return plays("QK010_enter_guo_fx") + plays("QK010_sound_drink_fx"); }
};

TEST_F(QK010Play, FirstGroupGivesWayToTheSecondAndTheLevelEndsAfterTheLastSpot) {
    render("levels_qk003_start");
    EXPECT_TRUE(find("tools1")->visible());
    EXPECT_FALSE(find("tools2")->visible());

    // Four steps finish two tools, tool_1 and tool_2 with two spots each, hence two cues.
    play({FIRST_GROUP.begin(), FIRST_GROUP.end() - 1});
    EXPECT_EQ(voiceCues(), 2) << "one cue per finished tool";
    EXPECT_FALSE(find("tools2")->visible()) << "the change waits for the third tool";

    auto panel = find("tools1")->parent();
    play({FIRST_GROUP.back()});
    // The step before has already waited a second after its drag; this adds the rest of the
    // panel's way out and back.
    wait(600);
    EXPECT_EQ(voiceCues(), 3);
    EXPECT_TRUE(find("tools2")->visible());
    EXPECT_FALSE(find("tools1")->visible());
    EXPECT_DOUBLE_EQ(panel->x(), 0) << "the panel is back in place";
    render("levels_qk003_second_group");

    play({SECOND_GROUP.begin(), SECOND_GROUP.end() - 1});
    auto [tool, last] = SECOND_GROUP.back();
    drag(tool, last);
    while (!clean(*spot(last))) frames(1);
    EXPECT_EQ(voiceCues(), 3) << "the second group's tools bring no voice cue";
    render("levels_qk003_all_clean");
    // Brackets the delay of the end: nothing 2400 ms after the last spot is clean, the event by
    // 2600 ms.
    wait(2400);
    EXPECT_EQ(reported(), Events{});
    wait(200);
    EXPECT_EQ(reported(), Events{"ge_levelComplete"});
}

TEST_F(QK010Play, ThePanelSlidesAwayAndComesBackWithTheSecondGroup) {
    play({FIRST_GROUP.begin(), FIRST_GROUP.end() - 1});
    auto [tool, last] = FIRST_GROUP.back();
    drag(tool, last);
    while (!clean(*spot(last))) frames(1);
    auto panel = find("tools1")->parent();
    // Measured while the panel is at rest, as the scale for how far it has slid.
    double width = panel->width();
    // Three samples of the slide: at 250 ms the panel is partly out with the old group, at 550 ms
    // the groups have changed with more than half of it still out, and at 1050 ms it is back at 0.
    wait(250);
    EXPECT_LT(panel->x(), 0);
    EXPECT_GT(panel->x(), -width);
    EXPECT_TRUE(find("tools1")->visible()) << "the first group leaves with the panel";
    wait(300);
    EXPECT_TRUE(find("tools2")->visible());
    EXPECT_FALSE(find("tools1")->visible());
    EXPECT_LT(panel->x(), -width / 2) << "the panel turns back from out of view";
    wait(500);
    EXPECT_DOUBLE_EQ(panel->x(), 0);
    // The new group has to be usable after the slide, not just visible.
    cleanWith("tool_4", "dirty_4_1$1");
}

TEST_F(QK010Play, HomeIsDeadWhileTheEndIsPending) {
    playToTheLastSpot();
    tap("HomeBtn");
    // Long enough for the pending end to arrive; a quit accepted from the tap would show up beside
    // it.
    wait(2600);
    EXPECT_EQ(reported(), Events{"ge_levelComplete"});
}

TEST_F(QK010Play, HomeTappedTwiceQuitsOnceAndNothingEndsTheLevelAfterwards) {
    cleanWith("tool_1", "dirty_1_1$1");
    tap("HomeBtn");
    tap("HomeBtn");
    // Well beyond the 2.6 s in which a pending end would have reported.
    wait(5000);
    EXPECT_EQ(reported(), Events{"ge_levelQuit"});
}

TEST_F(QK010Play, TheGuideHandLoopsUntilTheFirstPressOnTheLevel) {
    auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(level());
    int withGuide = container->numChildren();
    // Two rounds of the guide's 4.7 s loop; the child count drops if it removes itself after
    // either.
    wait(4700 * 2);
    EXPECT_EQ(container->numChildren(), withGuide) << "the guide keeps looping";
    pointer().press(300, 40);
    // Checked without running a frame, so the press itself has to remove the guide.
    EXPECT_EQ(container->numChildren(), withGuide - 1);
    pointer().release(300, 40);
}

TEST_F(QK010Play, APickedUpToolPointsAtItsSpotAfterAMoment) {
    // The tip is counted among the stage's children, not the level's.
    int before = stage->numChildren();
    rt::Point at = centreOf(*find("tool_1"));
    pointer().press(at.x, at.y);
    // With the pointer held still, the tip appears between 200 and 400 ms after the press.
    wait(200);
    EXPECT_EQ(stage->numChildren(), before);
    wait(200);
    EXPECT_EQ(stage->numChildren(), before + 1) << "the tip over the spot";
    pointer().move(at.x + 80, at.y + 40);
    frames(1);
    render("levels_qk003_tool_held");
    pointer().release(at.x, at.y);
}

TEST_F(QK010Play, ACleanedSpotSparklesWhereItsDirtWas) {
    // Taken before the cleaning, because the clip's bounds can change as the dirt goes.
    rt::Rectangle dirt = spot("dirty_1_1$1")->getBounds(nullptr);
    drag("tool_1", "dirty_1_1$1");
    // The limit of 120 frames keeps a spot that never turns clean from hanging the test.
    for (int i = 0; i < 120 && !clean(*spot("dirty_1_1$1")); ++i) frames(1);
    leveltest::expectSparkleOver(*stage, dirt);
    frames(3);
    render("levels_qk003_sparkle");
}

}  // namespace
