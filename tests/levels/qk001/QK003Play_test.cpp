/*
 * Plays one level from its opening to its completion event in a single test: the cat is cleaned
 * with two groups of tools, then three spots in the room are opened and finished, and closing the
 * last panel ends the level. The helpers inherited from CatScene do the input and the waiting.
 * Each stage builds on the state left by the one before, so the calls can't be reordered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/levels/qk001/CatScene.h"

namespace {

using Events = std::vector<std::string>;
using cattest::CatScene;

class QK003Play : public CatScene {
protected:
    // The two sounds are counted together, so a check holds whichever of them a cue played.
    int voiceCues() const { return plays("WJ003_enter_guo_fx") + plays("WJ003_sound_drink_fx"); }
};

TEST_F(QK003Play, CatThenTheThreeSpotsThenTheEnd) {
    auto cat = std::dynamic_pointer_cast<rt::MovieClip>(find("dirtys1")->parent());
    ASSERT_NE(cat, nullptr);
    // The guide hand is the last thing the level adds.
    auto guide = level()->getChildAt(level()->numChildren() - 1);
    render("levels_qk001_start");
    cleanFirstGroup();
    EXPECT_EQ(guide->parent(), nullptr) << "gone at the first press";
    EXPECT_EQ(voiceCues(), 3) << "one for each tool of the first group";
    EXPECT_EQ(cat->currentLabel(), "toolOK");
    wait(1100);
    EXPECT_FALSE(find("tools1")->visible());
    EXPECT_TRUE(find("tools2")->visible());
    auto tray = find("tools1")->parent();
    EXPECT_DOUBLE_EQ(tray->x(), 0);
    render("levels_qk001_second_tray");

    cleanSecondGroup();
    EXPECT_EQ(voiceCues(), 4) << "the second group's tools are quiet; the clean cat gets one";
    EXPECT_EQ(cat->currentFrame(), 1) << "no reaction to the second group";
    EXPECT_EQ(guide->parent(), nullptr);
    wait(cattest::ROOM_MS);
    EXPECT_EQ(tray->parent(), nullptr);
    EXPECT_NE(tipOver(*spotTip(1)), nullptr);
    render("levels_qk001_room");

    openSpot(1);
    render("levels_qk001_bed");
    doBed();
    // No close is tapped for this panel: it gets its two seconds and 400 ms more to leave before
    // the next spot is opened.
    wait(2000 + 400);
    EXPECT_EQ(findAs<rt::MovieClip>("cw_1")->currentFrame(), 2);
    openSpot(2);
    doTank();
    render("levels_qk001_tank");
    wait(2000 + 400);
    openSpot(3);
    doDesk();
    render("levels_qk001_desk");
    tapPart("close");
    // Pins the delay at exactly 1000 ms after the close: nothing at 999 ms, the event one
    // millisecond later.
    wait(999);
    EXPECT_EQ(reported(), Events{});
    wait(1);
    EXPECT_EQ(reported(), Events{"ge_levelComplete"});
    render("levels_qk001_end");
}

}  // namespace
