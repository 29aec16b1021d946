// What a child presses and sees at the juice bar: every control shown at each step of a serving
// takes a press wherever it is painted, on a phone and on a 4:3 tablet, and a fruit picked from
// the tray grows only a little on the finger.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "JuiceBarScene.h"
#include "tests/support/ControlCoverage.h"
#include "tests/support/NamedScreen.h"
#include "tests/support/PaintGrid.h"

namespace juicetest {
namespace {

class JuiceBarControls : public JuiceBarScene, public testing::WithParamInterface<testsupport::NamedScreen> {
protected:
    void SetUp() override {
        JuiceBarScene::SetUp();
        useDevice(leveltest::phone(GetParam().width, GetParam().height, GetParam().dpi));
        open();
    }
    void expectEveryControlTakesPresses(const std::string& step) {
        SCOPED_TRACE(step);
        testsupport::expectEveryControlTakesPresses(*stage, level());
    }
    // The fruit clip lent out of the tray for item n while it is held.
    std::shared_ptr<rt::DisplayObject> lentFruit(int n) const {
        auto item = trayFruit(n);
        return findWhere([&](const rt::DisplayObject& o) {
            return o.name() == item->name() && &o != item.get() && o.stage() && o.visible();
        });
    }
};

TEST_P(JuiceBarControls, EveryControlTakesPressesAtEveryStepOfAServing) {
    expectEveryControlTakesPresses("seated");
    deliverFruit();
    expectEveryControlTakesPresses("fruit in the juicer");
    pourMilk();
    expectEveryControlTakesPresses("milk poured");
    runJuicer();
    expectEveryControlTakesPresses("juiced, the jug offered");
    pourJuice();
    expectEveryControlTakesPresses("juice poured, the glass offered");
    render("levels_qk012_controls_" + GetParam().name);
}

// The fruit on the finger is sized from its tray item: 1.3 times its height. Only what the item
// paints may count, or a flat fruit (the banana, the watermelon slice) comes out huge.
TEST_P(JuiceBarControls, AFruitPickedFromTheTrayGrowsOnlyALittle) {
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("fruit " + std::to_string(n));
        rt::Rectangle inTray = testsupport::paintedBounds(*trayFruit(n));
        rt::Point p = centreOf(*trayFruit(n));
        pointer().press(p.x, p.y);
        frames(1);
        auto fruit = lentFruit(n);
        ASSERT_NE(fruit, nullptr) << "no fruit on the finger";
        rt::Rectangle held = testsupport::paintedBounds(*fruit);
        EXPECT_LT(held.height / inTray.height, 1.45)
            << held.height << " on the finger, " << inTray.height << " in the tray";
        if (n == 3) render("levels_qk012_banana_held_" + GetParam().name);
        pointer().release(p.x, p.y);
        wait(1300);
    }
}

const testsupport::NamedScreen PHONE{"Phone", leveltest::SCREEN_W, leveltest::SCREEN_H, 320};
INSTANTIATE_TEST_SUITE_P(Devices, JuiceBarControls, testing::Values(PHONE, testsupport::TABLET_4BY3),
                         testsupport::screenName);

}  // namespace
}  // namespace juicetest
