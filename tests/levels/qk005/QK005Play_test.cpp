/*
 * Plays one level through from the first touch to the completion event, with a simulated pointer
 * and counted frames and milliseconds. The baby is dragged to a first station, which yields a card
 * for the record; a second station, a tool and two tapped markers lead to the other two cards. The
 * fixture's helpers stand for these steps and must be called in play order, since cards and
 * markers come up only as earlier steps finish. Progress is read from the hint bubble's frame, the
 * record's frame and the reported events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "runtime/input/Drag.h"
#include "tests/levels/support/LevelScene.h"

namespace {

using Events = std::vector<std::string>;

class QK005Play : public leveltest::LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        load("QK_005", "level5");
        babyStart = {find("ChildMc")->x(), find("ChildMc")->y()};
    }

    std::shared_ptr<rt::MovieClip> clip(const std::string& name) const { return findAs<rt::MovieClip>(name); }
    bool shown(const std::string& name) const { return find(name)->visible(); }
    // The hint bubble's frame, 0 while it is hidden.
    int hint() const { return shown("list_mc") ? clip("list_mc")->currentFrame() : 0; }
    static std::shared_ptr<rt::Sprite> dragged() { return rt::Drag::instance().target(); }
    // A cue plays one of two sounds by chance, so only the sum of both counts tells how many cues
    // there were.
    int voices() const { return plays("QK005_enter_guo_fx") + plays("QK005_sound_drink_fx"); }
    void expectAt(const std::string& name, rt::Point p) const {
        EXPECT_DOUBLE_EQ(find(name)->x(), p.x) << name;
        EXPECT_DOUBLE_EQ(find(name)->y(), p.y) << name;
    }
    rt::Point restingPlace() const { return {find("Btn_10")->x(), find("Btn_10")->y()}; }

    void toStationOne() {
        drag("ChildMc", "PzPoint");
        frames(40);  // the station works
        frames(35);  // the card comes in
    }
    // Picks the card up and brings it onto the record; it is delivered in the frame that follows.
    void deliver(const std::string& card) {
        rt::Point a = centreOf(*find(card)), b = centreOf(*find("linkMc"));
        // No release is sent: touching the record is enough for delivery, the finger need not
        // lift.
        pointer().press(a.x, a.y);
        pointer().move(b.x, b.y);
        frames(1);
    }
    void toStationTwo() {
        drag("ChildMc", "Pz_1Point");
        frames(1);
    }
    void toolToStationTwo() {
        drag("juanMc", "Pz_1Point");
        frames(35);
    }
    void runHand(const std::string& marker) {
        tap(marker);
        frames(30);  // the hand
        frames(35);  // the card comes in
    }
    // Ends with the third card at rest and two on the record, so a test has only to deliver Btn_2.
    // The steps cannot be swapped: Pointer_0 shows up once the tool has reached station two, and
    // Pointer_xx once Btn_1 is delivered.
    void toThirdCard() {
        toStationOne();
        deliver("Btn_0");
        toStationTwo();
        toolToStationTwo();
        runHand("Pointer_0");
        deliver("Btn_1");
        runHand("Pointer_xx");
    }

    rt::Point babyStart;
};

TEST_F(QK005Play, SetUpHidesTheHandsAndMarkersAndKeepsTheRestingPlaceOutOfReach) {
    for (const char* name : {"handyMc_0", "handyMc_1", "Pointer_xx", "Pointer_0"}) EXPECT_FALSE(shown(name)) << name;
    EXPECT_FALSE(clip("Btn_10")->mouseEnabled());
    // Right above the scene, the last of the level.
    EXPECT_EQ(level()->numChildren(), 2);
    expectAppWallAt(1, "HomeBtn");
    render("levels_qk005_start");
}

TEST_F(QK005Play, BabyLetGoShortOfTheFirstStationSlidesBackOutOfReach) {
    tap("ChildMc");
    EXPECT_EQ(hint(), 1);
    wait(200);
    frames(2);
    pointer().press(babyStart.x + 30, babyStart.y + 40);
    pointer().move(babyStart.x + 70, babyStart.y + 40);
    EXPECT_EQ(dragged(), find("ChildMc"));
    EXPECT_EQ(hint(), 2);
    pointer().release(babyStart.x + 70, babyStart.y + 40);
    EXPECT_EQ(hint(), 1);
    EXPECT_EQ(dragged(), nullptr);
    frames(3);
    // Three frames into the slide the press is aimed at the baby's current x, yet it must not pick
    // the baby up.
    pointer().press(find("ChildMc")->x() + 30, babyStart.y + 40);
    EXPECT_EQ(dragged(), nullptr);
    pointer().release(find("ChildMc")->x() + 30, babyStart.y + 40);
    wait(200);
    frames(2);
    expectAt("ChildMc", babyStart);
    drag("ChildMc", "PzPoint");
    EXPECT_FALSE(shown("list_mc"));
}

TEST_F(QK005Play, BabyLetGoInTheFrameItReachesTheStationStaysThere) {
    auto baby = find("ChildMc");
    auto plate = find("PzPoint");
    rt::Point a = centreOf(*baby), b = centreOf(*plate);
    // Press, move and release come without a frame between them, so reaching the station must win
    // over the slide back even though no frame has run yet.
    pointer().press(a.x, a.y);
    pointer().move(b.x, b.y);
    pointer().release(b.x, b.y);
    frames(20);
    // The standing place is offset from the plate by fractions of the baby's own size: a baby 90
    // wide and 120 high would stand at the plate's x plus 30 and its y minus 30.
    expectAt("ChildMc", {plate->x() + baby->width() / 3, plate->y() - baby->height() / 4});
}

TEST_F(QK005Play, PlaysBothStationsAndCarriesTheThreeCardsOntoTheRecord) {
    drag("ChildMc", "PzPoint");
    auto baby = find("ChildMc");
    auto plate = find("PzPoint");
    expectAt("ChildMc", {plate->x() + baby->width() / 3, plate->y() - baby->height() / 4});
    EXPECT_FALSE(shown("list_mc"));
    EXPECT_TRUE(clip("himMc")->isPlaying());
    frames(40);
    frames(35);
    expectAt("Btn_0", restingPlace());
    EXPECT_DOUBLE_EQ(find("Btn_0")->alpha(), 1);
    EXPECT_EQ(hint(), 3);
    render("levels_qk005_first_card");

    // A card let go stays on the finger.
    tap("Btn_0");
    EXPECT_EQ(hint(), 4);
    pointer().move(300, 200);
    EXPECT_DOUBLE_EQ(find("Btn_0")->x(), 300);
    deliver("Btn_0");
    EXPECT_FALSE(shown("Btn_0"));
    // The record's frame is one more than the number of cards on it: 2 here, then 3 and 4.
    EXPECT_EQ(clip("linkMc")->currentFrame(), 2);
    EXPECT_EQ(voices(), 1);
    EXPECT_EQ(hint(), 5);

    // Now the baby stays on the finger when let go, and the next touch takes it on from there.
    rt::Point a = centreOf(*baby);
    pointer().press(a.x, a.y);
    EXPECT_EQ(hint(), 6);
    pointer().move(a.x + 10, a.y - 60);
    pointer().release(a.x + 10, a.y - 60);
    frames(1);
    double x = baby->x();
    // The finger goes from 10 to 20 right of the grip point, and the baby must follow by just
    // those 10 without jumping to the finger.
    pointer().move(a.x + 20, a.y - 60);
    EXPECT_DOUBLE_EQ(baby->x(), x + 10);
    toStationTwo();
    expectAt("ChildMc", babyStart);
    EXPECT_EQ(hint(), 7);

    rt::Point toolStart{find("juanMc")->x(), find("juanMc")->y()};
    drag("juanMc", "Pz_1Point");
    EXPECT_FALSE(shown("list_mc"));
    EXPECT_TRUE(shown("Pointer_0"));
    frames(35);
    expectAt("juanMc", toolStart);

    tap("Pointer_0");
    EXPECT_FALSE(shown("Pointer_0"));
    EXPECT_TRUE(shown("handyMc_0"));
    render("levels_qk005_first_hand");
    frames(30);
    EXPECT_FALSE(shown("handyMc_0"));
    frames(35);
    expectAt("Btn_1", restingPlace());
    EXPECT_EQ(hint(), 9);
    tap("Btn_1");
    EXPECT_EQ(hint(), 10);
    deliver("Btn_1");
    EXPECT_EQ(clip("linkMc")->currentFrame(), 3);
    EXPECT_EQ(voices(), 2);
    EXPECT_FALSE(shown("list_mc"));
    EXPECT_TRUE(shown("Pointer_xx"));

    tap("Pointer_xx");
    EXPECT_FALSE(shown("Pointer_xx"));
    EXPECT_DOUBLE_EQ(find("Pointer_xx")->x(), 700);
    frames(30);
    frames(35);
    expectAt("Btn_2", restingPlace());
    EXPECT_EQ(hint(), 11);
    tap("Btn_2");
    EXPECT_EQ(hint(), 12);
    deliver("Btn_2");
    EXPECT_EQ(clip("linkMc")->currentFrame(), 4);
    EXPECT_EQ(voices(), 3);
    EXPECT_FALSE(shown("list_mc"));
    render("levels_qk005_record_full");
    // Stops one millisecond short of the 1500 that separate the third delivery from the
    // completion, so both an early and a late event fail.
    wait(1499);
    EXPECT_EQ(reported(), Events{});
    wait(1);
    EXPECT_EQ(reported(), Events{"ge_levelComplete"});
}

TEST_F(QK005Play, ACardTouchingTheRecordAtTheRestingPlaceIsDeliveredUntouched) {
    auto record = find("linkMc");
    // Moved before the card comes in, so that the card overlaps the record as it settles and no
    // finger is involved.
    record->setX(find("Btn_10")->x() - 20);
    record->setY(find("Btn_10")->y() - 20);
    toStationOne();
    EXPECT_FALSE(shown("Btn_0"));
    EXPECT_EQ(clip("linkMc")->currentFrame(), 2);
    EXPECT_EQ(hint(), 5);
}

TEST_F(QK005Play, HomeWithinTheWaitAfterTheThirdCardQuitsOnceAndNeverCompletes) {
    toThirdCard();
    deliver("Btn_2");
    // 1000 ms is still inside the 1500 ms wait; the 2000 after the taps run past its end, where a
    // completion left pending would show.
    wait(1000);
    tap("HomeBtn");
    tap("HomeBtn");
    wait(2000);
    EXPECT_EQ(reported(), Events{"ge_levelQuit"});
}

TEST_F(QK005Play, HomeTakesATapWhileACardIsOnTheFinger) {
    toStationOne();
    // The card stays on the finger after this tap, so it travels to Home along with the pointer
    // and must not swallow the next tap.
    tap("Btn_0");
    EXPECT_EQ(dragged(), find("Btn_0"));
    tap("HomeBtn");
    EXPECT_EQ(reported(), Events{"ge_levelQuit"});
}

// The baby brought to the height chart stands back on its mat, and the chart stands there behind
// it: the hand measures the baby, not an empty chart.
TEST_F(QK005Play, TheHeightChartMeasuresTheBabyStandingAtIt) {
    toStationOne();
    deliver("Btn_0");
    toStationTwo();
    toolToStationTwo();
    tap("Pointer_0");
    // After 22 of its 30 frames the hand is still showing.
    frames(22);
    auto baby = find("ChildMc");
    EXPECT_TRUE(baby->hitTestObject(*find("Pz_1Point"))) << "the baby stands at the chart";
    EXPECT_TRUE(baby->hitTestObject(*find("handyMc_0"))) << "the hand measures the baby";
    render("levels_qk005_height_measured");
}

}  // namespace
