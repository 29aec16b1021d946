// The customers' orders, drawn by the one order model of the juice bar.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "levels/qk012/DrinkJuiceMenu.h"

namespace {

using juice::DrinkJuiceMenu;

// The order model is a single shared instance: constructing another throws and leaves the first in
// place, and its draws cover fruits 1 to 10, with ice about half the time.
TEST(JuiceOrder, IsOneModelAndRefusesASecond) {
    DrinkJuiceMenu& menu = DrinkJuiceMenu::getInstance();
    try {
        DrinkJuiceMenu second;
        FAIL() << "a second order model was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "此类为单例 不要实例");
    }
    EXPECT_EQ(&DrinkJuiceMenu::getInstance(), &menu);
}

TEST(JuiceOrder, OverAThousandDrawsEveryFruitComesAndIceAboutHalfTheTime) {
    DrinkJuiceMenu& menu = DrinkJuiceMenu::getInstance();
    std::set<int> fruits;
    int withIce = 0;
    for (int i = 0; i < 1000; ++i) {
        // The arguments are not the result: after passing 0 and false, the getters return drawn
        // values.
        menu.setFruitNum(0);
        menu.setIsWithIce(false);
        fruits.insert(menu.fruitNum());
        withIce += menu.isWithIce();
    }
    EXPECT_EQ(fruits, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // An even chance gives about 500 with a standard deviation near 16, so the limits are roughly
    // six deviations away.
    EXPECT_GT(withIce, 400);
    EXPECT_LT(withIce, 600);
}

}  // namespace
