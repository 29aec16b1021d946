// The juice bar played as a child plays it, customer after customer.
#include <string>
#include <vector>

#include "JuiceBarScene.h"

namespace juicetest {
namespace {

class JuiceBarPlay : public JuiceBarScene {};

TEST_F(JuiceBarPlay, ServesCustomerAfterCustomerAndNeverEnds) {
    open();
    render("juicebar_seated");
    for (int served = 0; served < 3; ++served) {
        SCOPED_TRACE("customer " + std::to_string(served + 1));
        int fruit = orderedFruit();
        ASSERT_GE(fruit, 1);
        ASSERT_LE(fruit, 10);
        deliverFruit();
        EXPECT_GT(tick(1), 1);
        pourMilk();
        EXPECT_GT(tick(2), 1);
        if (served == 0) render("juicebar_lid_shut");
        runJuicer();
        if (served == 0) render("juicebar_bowl_in");
        pourJuice();
        if (served == 0) render("juicebar_poured");
        if (orderWantsIce()) {
            addIce();
            EXPECT_GT(tick(3), 1);
        }
        serve();
        wait(LEAVE_AND_COME_MS);
    }
    EXPECT_TRUE(reported().empty());
    tap("HomeBtn");
    EXPECT_EQ(reported(), (std::vector<std::string>{"ge_levelQuit"}));
}

}  // namespace
}  // namespace juicetest
