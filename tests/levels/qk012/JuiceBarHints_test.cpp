// The hints of the juice bar: the three tips over the juicer, the switch and the mouth, and the
// guide hands from each item to where it goes.
#include <memory>

#include "JuiceBarScene.h"

namespace juicetest {
namespace {

class JuiceBarHints : public JuiceBarScene {
protected:
    void SetUp() override {
        JuiceBarScene::SetUp();
        open();
    }
    // Presses the tray item of fruit n and moves it a little, holding it.
    void pickUp(int n) {
        rt::Point a = centreOf(*trayFruit(n));
        pointer().press(a.x, a.y);
        frames(1);
        pointer().move(a.x + 20, a.y - 20);
        frames(1);
    }
    void letGoAway() { pointer().release(NOWHERE.x, NOWHERE.y); }
    // Expects the guide hand to start on one object's origin and, within one second's wait and
    // three seconds' travel, to arrive on the other's.
    void expectGuide(const std::shared_ptr<rt::DisplayObject>& hand, const rt::DisplayObject& from,
                     const rt::DisplayObject& to) {
        ASSERT_NE(hand, nullptr) << "no guide came";
        rt::Point start = stagePoint(from), end = stagePoint(to);
        EXPECT_NEAR(hand->x(), start.x, 1e-6);
        EXPECT_NEAR(hand->y(), start.y, 1e-6);
        bool arrived = false;
        for (int frame = 0; frame < 4 * 60 + 30 && !arrived; ++frame) {
            frames(1);
            arrived = std::abs(hand->x() - end.x) < 1e-6 && std::abs(hand->y() - end.y) < 1e-6;
        }
        EXPECT_TRUE(arrived) << "the hand went to (" << hand->x() << ", " << hand->y() << "), not to (" << end.x
                             << ", " << end.y << ")";
    }
};

// The circle over the juicer comes only at the first pick of the ordered fruit, and goes with
// the release; a fruit let go away from the juicer glides home in 0.6 s, and nothing is ticked.
TEST_F(JuiceBarHints, TheJuicerTipComesAtTheFirstPickOfTheOrderedFruitOnly) {
    auto juicer = find("hite_area");
    int ordered = orderedFruit();
    pickUp(ordered % 10 + 1);
    wait(100);
    EXPECT_FALSE(tipOver(*juicer)) << "not for a wrong fruit";
    letGoAway();
    wait(2000);

    pickUp(ordered);
    wait(100);
    EXPECT_TRUE(tipOver(*juicer));
    render("juicebar_fruit_tip");
    letGoAway();
    wait(550);
    EXPECT_EQ(trayFruit(ordered)->alpha(), 0) << "still gliding home";
    wait(100);
    EXPECT_EQ(trayFruit(ordered)->alpha(), 1) << "home after 0.6 s";
    EXPECT_FALSE(tipOver(*juicer));
    EXPECT_EQ(tick(1), 1);
    EXPECT_EQ(plays(FLASH), 0);
    wait(1000);

    pickUp(ordered);
    wait(100);
    EXPECT_FALSE(tipOver(*juicer)) << "not a second time";
    letGoAway();
}

// Every release of a fruit clears the tips of the screen: the switch's and the mouth's as well.
TEST_F(JuiceBarHints, AFruitLetGoTakesTheSwitchTipAndTheMouthTipAway) {
    deliverFruit();
    pourMilk();
    auto off = find("off");
    EXPECT_TRUE(tipOver(*off)) << "the lid has shut";
    pickUp(1);
    letGoAway();
    wait(700);
    EXPECT_FALSE(tipOver(*off));

    runJuicer();
    pourJuice();
    if (orderWantsIce()) addIce();
    tap(glass());
    wait(100);
    EXPECT_TRUE(tipOver(*mouth())) << "a press on the glass points at the mouth";
    wait(1000);
    pickUp(1);
    letGoAway();
    wait(700);
    EXPECT_FALSE(tipOver(*mouth()));
}

// A serving with ice shows the way four times: the milk to the juicer, the jug to the serving
// bowl, the ice bowl to the serving bowl and the serving bowl to the mouth.
TEST_F(JuiceBarHints, EachStepOfAServingWithIceIsShownByAGuideHand) {
    ASSERT_TRUE(seatOrderWithIce(true));
    auto root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(level());
    EXPECT_EQ(guideHand(*root), nullptr);
    drag(trayFruit(orderedFruit()), find("hite_area"));
    expectGuide(waitForGuide(2000), *find("Assets_milk"), *find("hite_area"));
    render("juicebar_guide_milk");

    pourMilk();
    EXPECT_EQ(guideHand(*root), nullptr) << "the milk's drag ends the guide";
    tap("off");
    expectGuide(waitForGuide(5000), *find("pot"), *servingBowl());

    drag(find("pot"), glass());
    expectGuide(waitForGuide(3000), *find("Assets_Icebowll"), *servingBowl());

    drag(find("Assets_Icebowll"), glass());
    expectGuide(waitForGuide(3000), *servingBowl(), *mouth());
    drag(glass(), mouth());
    wait(300);
    EXPECT_EQ(face(), "吃东西");
}

}  // namespace
}  // namespace juicetest
