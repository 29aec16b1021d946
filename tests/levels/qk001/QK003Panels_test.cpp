/*
 * Opens the three panels from the clean cat's room and checks the order in which each lets its
 * tools be used, along with the tank's hint. A tool that is used up loses its parent, while one
 * that was refused keeps it, and the tests read success from that.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/levels/qk001/CatScene.h"

namespace {

// The panels, opened from the clean cat's room.
class QK003Panels : public cattest::CatScene {
protected:
    void SetUp() override {
        CatScene::SetUp();
        cleanCat();
    }
    // Reads the part's own flag and not those of its containers. The part must exist.
    bool shown(const std::string& name) const { return part(name)->visible(); }
};

TEST_F(QK003Panels, BedOffersItsThreeToolGroupsInTurn) {
    openSpot(1);
    EXPECT_TRUE(shown("tools1"));
    EXPECT_FALSE(shown("tools2"));
    EXPECT_FALSE(shown("tools3"));
    clean("tool_1", "dirty_1_1");
    clean("tool_2", "dirty_2_1");
    // Two of the group's three tools are done; the tray changes only after the third.
    EXPECT_TRUE(shown("tools1"));
    clean("tool_3", "dirty_3_1");
    EXPECT_FALSE(shown("tools1"));
    EXPECT_TRUE(shown("tools2"));
    clean("tool_4", "dirty_4_1");
    clean("tool_5", "dirty_5_1");
    clean("tool_6", "dirty_6_1");
    EXPECT_FALSE(shown("tools2"));
    EXPECT_TRUE(shown("tools3"));
    render("levels_qk001_bed_last_group");
}

TEST_F(QK003Panels, TankHintAppearsAfterASecondUnlessTheTankIsTapped) {
    openSpot(2);
    auto tank = part("dirtys");
    // Opening took 700 ms, so this wait of 299 ends at 999, one short of the hint.
    wait(1000 - cattest::OPEN_MS - 1);
    EXPECT_EQ(tipOver(*tank), nullptr);
    wait(1);
    EXPECT_NE(tipOver(*tank), nullptr);
    render("levels_qk001_tank_hint");
    tapPart("dirtys");
    wait(600);
    EXPECT_EQ(tipOver(*tank), nullptr);
}

TEST_F(QK003Panels, TankTappedOrClosedWithinASecondNeverShowsItsHint) {
    openSpot(2);
    tapPart("dirtys");
    wait(2000);
    EXPECT_EQ(tipOver(*part("dirtys")), nullptr);
    tapPart("close");
    wait(400);
    openSpot(2);
    // The panel closes 700 ms after its opening began, before the hint is due.
    tapPart("close");
    wait(2000);
    EXPECT_EQ(stage->numChildren(), 1) << "nothing beside the level: no hint, no panel";
}

TEST_F(QK003Panels, TankToolsWaitForTheTankAndTheFoodForTheCleanWater) {
    openSpot(2);
    auto net = part("tool_1$1$1");
    auto tank = clip("aquarium");
    EXPECT_FALSE(shown("dirty_1_1$1"));
    EXPECT_FALSE(shown("dirty_2_1$1"));
    // The net is dragged to the third spot because its own dirt is not shown yet.
    drag(net, part("dirty_3_1$1"));
    EXPECT_NE(net->parent(), nullptr) << "the net cannot be picked up yet";
    EXPECT_EQ(tank->currentFrame(), 1);

    tapPart("dirtys");
    // Half of the 600 ms the tank needs to reach frame 32.
    wait(300);
    drag(net, part("dirty_3_1$1"));
    EXPECT_NE(net->parent(), nullptr) << "nor while the tank opens";
    wait(300);
    EXPECT_EQ(tank->currentFrame(), 32);
    EXPECT_FALSE(tank->isPlaying());
    EXPECT_TRUE(shown("dirty_1_1$1"));
    tapPart("dirtys");
    wait(500);
    EXPECT_EQ(tank->currentFrame(), 32) << "only the first tap plays the tank";

    auto food = part("tool_3$1$1");
    // Tried before the net and the second tool have done their work, so it must be refused.
    drag(food, part("dirty_3_1$1"));
    EXPECT_NE(food->parent(), nullptr) << "the food waits for the clean water";
    clean("tool_1$1$1", "dirty_1_1$1");
    clean("tool_2", "dirty_2_1$1");
    EXPECT_FALSE(shown("dirty_1_1$1"));
    EXPECT_FALSE(shown("dirty_2_1$1"));
    EXPECT_EQ(tank->currentLabel(), "good");
    wait(1000);
    EXPECT_EQ(tank->currentFrame(), 65);
    EXPECT_FALSE(tank->isPlaying());
    clean("tool_3$1$1", "dirty_3_1$1");
    EXPECT_EQ(food->parent(), nullptr);
    // The room behind the panel changes as well: the spot's clip moves to its second frame.
    EXPECT_EQ(findAs<rt::MovieClip>("cw_2")->currentFrame(), 2);
}

TEST_F(QK003Panels, DeskToolsComeOneAfterTheOtherAndTheDeskTurnsTidy) {
    openSpot(3);
    auto vase = part("tool_3");
    // Tried out of turn first; the same vase is used up once doDesk goes through the tools in
    // order.
    drag(vase, part("dirty_3_1"));
    wait(cattest::CLEAN_MS);
    EXPECT_NE(vase->parent(), nullptr) << "the vase waits for the cloth";
    EXPECT_EQ(clip("desk")->currentFrame(), 1);
    doDesk();
    EXPECT_EQ(clip("desk")->currentFrame(), 2);
    EXPECT_EQ(vase->parent(), nullptr);
}

}  // namespace
