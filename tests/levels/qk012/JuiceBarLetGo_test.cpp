// Whatever the finger carries it lets go of when it lifts, over whatever it lifts, and when the
// pointer is taken away: the jug over its own hit area, the fruit pieces or the lid, the glass over
// the juicer, each piece of the tray and the tools.
#include <memory>
#include <string>

#include "JuiceBarScene.h"
#include "runtime/input/Drag.h"

namespace juicetest {
namespace {

class JuiceBarLetGo : public JuiceBarScene {
protected:
    void SetUp() override {
        JuiceBarScene::SetUp();
        open();
    }
    // Ready to pour: fruit, milk and juicing done, the jug takes the finger.
    void readyToPour() {
        deliverFruit();
        pourMilk();
        runJuicer();
    }
    // Pressed on `object`, carried a few frames to the centre of `over` and lifted (or cancelled) there.
    void carryTo(const std::shared_ptr<rt::DisplayObject>& object, rt::Point over, bool cancel) {
        rt::Point a = centreOf(*object);
        pointer().press(a.x, a.y);
        frames(1);
        for (int i = 1; i <= 5; ++i) {
            pointer().move(a.x + (over.x - a.x) * i / 5, a.y + (over.y - a.y) * i / 5);
            frames(1);
        }
        if (cancel)
            pointer().cancel();
        else
            pointer().release(over.x, over.y);
    }
    static std::shared_ptr<rt::Sprite> held() { return rt::Drag::instance().target(); }
};

// The parts of the juicer that lie over the jug's way.
TEST_F(JuiceBarLetGo, TheJugLetsGoOverThePartsLyingAboveIt) {
    readyToPour();
    auto jug = find("pot");
    rt::Point home = at(*jug);
    for (const char* over : {"hite_area", "cover", "fruit"}) {
        carryTo(jug, centreOf(*find(over)), false);
        EXPECT_EQ(held(), nullptr) << "the jug stays on the finger lifted over " << over;
        wait(750);
        EXPECT_NEAR(at(*jug).x, home.x, 0.01) << "a jug let go over " << over << " glides home";
    }
    pourJuice();
    EXPECT_EQ(plays(POUR), 3) << "and it pours when it reaches the glass";
}

TEST_F(JuiceBarLetGo, TheGlassLetsGoOverTheJuicer) {
    ASSERT_TRUE(seatOrderWithIce(false));
    readyToPour();
    pourJuice();
    carryTo(glass(), centreOf(*find("hite_area")), false);
    EXPECT_EQ(held(), nullptr);
    wait(1500);
    EXPECT_NEAR(at(*glass()).x, 0, 0.01);
    EXPECT_NEAR(at(*glass()).y, 0, 0.01);
}

// A cancel lets go as a release at the same place does: of the fruit, the milk, the jug, the glass.
TEST_F(JuiceBarLetGo, ACancelledPointerLetsGoOfWhatItCarries) {
    ASSERT_TRUE(seatOrderWithIce(false));
    carryTo(trayFruit(orderedFruit()), NOWHERE, true);
    EXPECT_EQ(held(), nullptr) << "the fruit";
    wait(DELIVERY_MS);
    deliverFruit();
    carryTo(find("Assets_milk"), NOWHERE, true);
    EXPECT_EQ(held(), nullptr) << "the milk";
    wait(MILK_MS);
    pourMilk();
    runJuicer();
    carryTo(find("pot"), NOWHERE, true);
    EXPECT_EQ(held(), nullptr) << "the jug";
    wait(750);
    pourJuice();
    carryTo(glass(), NOWHERE, true);
    EXPECT_EQ(held(), nullptr) << "the glass";
    wait(1500);
    drag(glass(), mouth());
    wait(300);
    EXPECT_EQ(face(), "吃东西") << "and the serving goes on";
}

}  // namespace
}  // namespace juicetest
