// Steps out of order, misses and second tries: each is refused or undone without harm, and the
// serving goes on from where it was.
#include <memory>

#include "JuiceBarScene.h"

namespace juicetest {
namespace {

// The tests take a serving through fruit, milk, juicer, jug, optional ice and glass, disturb it at
// one step, and usually go on with the right step to show that the serving survived. Outcomes are
// read from how often a sound has started, from tick and cover frames that rest at 1, and from
// positions sampled after a wait. Sound counts run on through a test, so a check either takes a
// count beforehand or expects the running total. The waits are timed to land during or just after
// a movement, so changing one can change what is proved.
class JuiceBarSteps : public JuiceBarScene {
protected:
    void SetUp() override {
        JuiceBarScene::SetUp();
        open();
    }
    // The glass to the mouth: the customer drinks.
    void drinkFromGlass() {
        drag(glass(), mouth());
        wait(300);
        // Checking the face here makes a refused glass fail in the helper, not just in what
        // follows it.
        EXPECT_EQ(face(), "吃东西");
    }
    // Positions after a glide are computed doubles, so each axis is compared within 0.01 and not
    // for equality.
    bool near(rt::Point a, rt::Point b) const { return std::abs(a.x - b.x) < 0.01 && std::abs(a.y - b.y) < 0.01; }
};

TEST_F(JuiceBarSteps, MilkBeforeTheFruitShakesGoesHomeAndLeavesTheLidOpen) {
    auto milk = find("Assets_milk");
    rt::Point home = at(*milk);
    drag(milk, find("hite_area"));
    wait(350);
    EXPECT_FALSE(near(at(*milk), home)) << "the milk waits out its shake away from home";
    wait(500);
    EXPECT_TRUE(near(at(*milk), home));
    EXPECT_EQ(tick(2), 1);
    EXPECT_EQ(plays(POUR), 0);
    EXPECT_EQ(coverFrame(), 1);

    // The same milk is accepted once the fruit is in, so the early try did not use up the step.
    deliverFruit();
    pourMilk();
    EXPECT_GT(tick(2), 1);
    EXPECT_EQ(coverFrame(), 2);
}

TEST_F(JuiceBarSteps, MilkReleasedAwayGoesHomeAtOnceAndOnlyAPourShutsTheLid) {
    deliverFruit();
    auto milk = find("Assets_milk");
    rt::Point home = at(*milk);
    int clicks = plays(CLICK);
    dragToPoint(milk, NOWHERE);
    wait(450);
    EXPECT_TRUE(near(at(*milk), home));
    EXPECT_EQ(plays(CLICK), clicks + 1) << "only the press clicks";
    EXPECT_EQ(coverFrame(), 1);
    pourMilk();
    EXPECT_EQ(coverFrame(), 2);
}

TEST_F(JuiceBarSteps, AWrongFruitShakesAndGoesBackToTheTrayWithoutATick) {
    // Gives another fruit for any order from 1 to 10: 3 becomes 4, and 10 wraps round to 1.
    int wrong = orderedFruit() % 10 + 1;
    auto item = trayFruit(wrong);
    double width = item->width();
    drag(item, find("hite_area"));
    wait(1000);
    EXPECT_EQ(item->alpha(), 0) << "still out, waiting and gliding home";
    wait(1100);
    EXPECT_EQ(item->alpha(), 1);
    // The width taken before the drag shows that the fruit is back at its tray size as well as
    // visible.
    EXPECT_NEAR(item->width(), width, 1);
    EXPECT_EQ(tick(1), 1);
    EXPECT_EQ(plays(FLASH), 0);
    EXPECT_FALSE(find("dirty_" + std::to_string(wrong) + "_1")->visible());
    deliverFruit();
    EXPECT_GT(tick(1), 1);
}

TEST_F(JuiceBarSteps, TheOrderedFruitASecondTimeGlidesBackAndTheJuicerKeepsTheFirst) {
    int fruit = orderedFruit();
    deliverFruit();
    auto window = find("dirty_" + std::to_string(fruit) + "_1");
    ASSERT_TRUE(window->visible());
    auto item = trayFruit(fruit);
    drag(item, find("hite_area"));
    EXPECT_EQ(item->alpha(), 0);
    wait(650);
    EXPECT_EQ(item->alpha(), 1) << "back after 0.6 s, without the wrong fruit's shake and wait";
    // The one flash belongs to the first delivery; the second adds none.
    EXPECT_EQ(plays(FLASH), 1);
    EXPECT_TRUE(window->visible());
}

TEST_F(JuiceBarSteps, TheSwitchTakesOneClickPerServingAndNoneBeforeTheLidShuts) {
    tap("off");
    wait(100);
    EXPECT_EQ(plays(MACHINE), 0);
    deliverFruit();
    pourMilk();
    tap("off");
    wait(500);
    tap("off");
    // The total covers all three taps: the first came before the lid shut, the second started the
    // machine, and the third, 500 ms later, added nothing.
    EXPECT_EQ(plays(MACHINE), 1);
}

TEST_F(JuiceBarSteps, TheJugReleasedAwayGlidesHomeAndCanBeDraggedAgain) {
    deliverFruit();
    pourMilk();
    runJuicer();
    auto jug = find("pot");
    rt::Point home = at(*jug);
    dragToPoint(jug, NOWHERE);
    EXPECT_EQ(plays(POUR), 1) << "the milk's pour only";
    wait(750);
    EXPECT_TRUE(near(at(*jug), home));
    pourJuice();
    // One pour from the milk plus two from the jug; the released jug added none.
    EXPECT_EQ(plays(POUR), 3) << "the jug's pour, by the level and by the filling bowl";
}

TEST_F(JuiceBarSteps, TheGlassReleasedAwayFromTheMouthGlidesBackAndCanBeBroughtAgain) {
    // Everything below depends on the kind of order, so the test stops here if it could not be
    // seated.
    ASSERT_TRUE(seatOrderWithIce(false));
    deliverFruit();
    pourMilk();
    runJuicer();
    pourJuice();
    auto drinkSound = plays(DRINK_EAT);
    dragToPoint(glass(), NOWHERE);
    EXPECT_EQ(plays(DRINK_EAT), drinkSound + 1);
    wait(100);
    // Sampled 100 ms into the glide, to be compared later with the resting place and so prove that
    // the glass was still moving.
    rt::Point gliding = at(*glass());
    int clicks = plays(CLICK);
    pointer().press(centreOf(*glass()).x, centreOf(*glass()).y);
    EXPECT_EQ(plays(CLICK), clicks + 1) << "a press while it glides back clicks";
    pointer().move(100, 100);
    frames(1);
    rt::Point shown = centreOf(*glass());
    // The glass was pressed at its centre, so if it followed, its centre would be near (100, 100);
    // the two axis distances together must exceed 30.
    EXPECT_GT(std::abs(shown.x - 100) + std::abs(shown.y - 100), 30) << "but it does not follow the pointer";
    pointer().release(100, 100);
    wait(600);
    EXPECT_FALSE(near(gliding, at(*glass())));
    EXPECT_TRUE(near(at(*glass()), {0, 0}));
    drinkFromGlass();
}

TEST_F(JuiceBarSteps, WithoutIceTheGlassGoesAtOnceAndTheIceBowlIsRefused) {
    ASSERT_TRUE(seatOrderWithIce(false));
    EXPECT_EQ(findAs<rt::MovieClip>("bg")->currentFrame(), 2);
    EXPECT_EQ(tick(1), 1);
    EXPECT_EQ(tick(2), 1);
    EXPECT_EQ(tick(3), 1);
    deliverFruit();
    pourMilk();
    runJuicer();
    // The jug is dragged directly, without pourJuice(), so the test itself sets how soon the ice
    // is tried.
    drag(find("pot"), glass());
    wait(200);
    auto iceBowl = find("Assets_Icebowll");
    rt::Point home = at(*iceBowl);
    drag(iceBowl, glass());
    wait(1400);
    EXPECT_TRUE(near(at(*iceBowl), home));
    EXPECT_EQ(tick(3), 1);
    drinkFromGlass();
}

TEST_F(JuiceBarSteps, WithIceTheGlassWaitsForTheIceAndAMissedDropCanBeBroughtAgain) {
    ASSERT_TRUE(seatOrderWithIce(true));
    EXPECT_EQ(findAs<rt::MovieClip>("bg")->currentFrame(), 1);
    deliverFruit();
    pourMilk();
    runJuicer();
    pourJuice();
    int clicks = plays(CLICK);
    tap(glass());
    EXPECT_EQ(plays(CLICK), clicks) << "the glass takes no press before the ice";

    auto iceBowl = find("Assets_Icebowll");
    rt::Point home = at(*iceBowl);
    dragToPoint(iceBowl, NOWHERE_RIGHT);
    EXPECT_EQ(plays(CLICK), clicks + 2) << "the press and the missed release click";
    wait(1300);
    EXPECT_TRUE(near(at(*iceBowl), home));
    EXPECT_EQ(tick(3), 1);
    // A missed drop must not unlock the glass: this tap leaves the count at the two clicks of the
    // ice bowl.
    tap(glass());
    EXPECT_EQ(plays(CLICK), clicks + 2);

    addIce();
    EXPECT_GT(tick(3), 1);
    drag(iceBowl, glass());
    wait(1300);
    EXPECT_TRUE(near(at(*iceBowl), home)) << "a second ice is refused";
    drinkFromGlass();
}

// The glass's own guide to the mouth is due 2000 ms after it starts to fill; a child quicker than
// that must not see it come up over the drinking customer and loop on into the next serving.
TEST_F(JuiceBarSteps, WithoutIceTheGlassGuidesToTheMouthOnlyIfItIsNotThereYet) {
    // A second child in the bowl is taken to be the guide. The bowl is looked up at each call, so
    // the check also holds for the next serving.
    auto guideOverGlass = [this] {
        return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(servingBowl())->numChildren() > 1;
    };
    ASSERT_TRUE(seatOrderWithIce(false));
    deliverFruit();
    pourMilk();
    runJuicer();
    drag(find("pot"), glass());
    wait(600);
    drinkFromGlass();
    // With the 600 ms above and the 300 ms in drinkFromGlass(), this passes the 2000 ms at which
    // the guide would have come up.
    wait(2000);
    EXPECT_FALSE(guideOverGlass()) << "no guide over the drinking customer";
    wait(DRINK_MS + LEAVE_AND_COME_MS);

    ASSERT_TRUE(seatOrderWithIce(false));
    deliverFruit();
    pourMilk();
    runJuicer();
    drag(find("pot"), glass());
    wait(2500);
    EXPECT_TRUE(guideOverGlass()) << "a slower child is shown the way";
}

}  // namespace
}  // namespace juicetest
