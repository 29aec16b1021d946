// The juice bar played as a child plays it, customer after customer, and left by Home.
#include <map>
#include <string>
#include <vector>

#include "JuiceBarScene.h"
#include "runtime/core/Chance.h"
#include "src/modules/ad/AppStoreButton.h"

namespace juicetest {
namespace {

using Events = std::vector<std::string>;

// Has no SetUp that opens the level: each test calls open itself, after choosing a seed or a
// device where it needs one.
class JuiceBarPlay : public JuiceBarScene {
protected:
    // What the sounds of one serving add up to, by sound.
    std::map<std::string, int> servingSounds() const {
        // These are running totals, not the sounds of one serving. Take one snapshot before a
        // serving and one after, and compare the differences.
        return {{MACHINE, plays(MACHINE)}, {FLASH, plays(FLASH)}, {POUR, plays(POUR)}, {DRINK_EAT, plays(DRINK_EAT)}};
    }
};

// The customers and their orders come from the game's one source of chance, so a play recorded with
// its seed (a failing random play) meets the same bar again.
TEST_F(JuiceBarPlay, TheSameSeedSeatsTheSameCustomersWithTheSameOrders) {
    auto visit = [this] {
        // The seed goes in before open, because the first customer and order are already drawn by
        // the time open returns.
        rt::seedChance(2024);
        open();
        std::vector<std::string> seated;
        for (int served = 0; served < 4; ++served) {
            // Noted before serveOne, which ends with the next customer in the chair and a new
            // order in the bubble.
            seated.push_back(customer()->name() + " wants " + std::to_string(orderedFruit()) +
                             (orderWantsIce() ? " with ice" : ""));
            serveOne();
        }
        // The second visit must open a new bar, not carry on with this one.
        unload();
        return seated;
    };
    auto first = visit();
    EXPECT_EQ(visit(), first);
}

TEST_F(JuiceBarPlay, ServesCustomerAfterCustomerAndNeverEnds) {
    open();
    render("juicebar_seated");
    // Measured on the first customer and held against all four, so a size that drifts a little
    // with every order is noticed.
    double bubbleWidth = bubble()->width();
    for (int served = 0; served < 4; ++served) {
        SCOPED_TRACE("customer " + std::to_string(served + 1));
        auto before = servingSounds();
        int fruit = orderedFruit();
        // These stop the test, because the number goes on to build the names of the tray fruit and
        // of the stain looked up below.
        ASSERT_GE(fruit, 1);
        ASSERT_LE(fruit, 10);
        EXPECT_NEAR(bubble()->width(), bubbleWidth, 0.01) << "the bubble keeps its size";
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(tick(k), 1) << "every tick starts empty";
        deliverFruit();
        EXPECT_GT(tick(1), 1);
        EXPECT_TRUE(find("dirty_" + std::to_string(fruit) + "_1")->visible());
        pourMilk();
        EXPECT_GT(tick(2), 1);
        EXPECT_EQ(coverFrame(), 2);
        if (served == 0) render("juicebar_lid_shut");
        // The lid moves back afterwards, which changes the bounds but not the scale.
        auto machine = find("hite_area")->parent();
        // Read anew for each customer: a run may leave the machine slightly smaller, and the next
        // run starts from that size.
        double width = machine->width(), height = machine->height();
        double scaleX = machine->scaleX(), scaleY = machine->scaleY();
        tap("off");
        wait(1000);
        EXPECT_NE(machine->scaleX(), scaleX) << "it squashes and stretches while it runs";
        wait(JUICING_MS - 1000);
        // The end scale follows from the width cut to a whole number. A width of 120.6 would end
        // at 120 / 120.6, about 0.995 of the scale before; a whole width gives exactly 1.
        EXPECT_NEAR(machine->scaleX() / scaleX, static_cast<int>(width) / width, 1e-9)
            << "and comes back to its size at the start in whole units";
        EXPECT_NEAR(machine->scaleY() / scaleY, static_cast<int>(height) / height, 1e-9);
        auto colour = findAs<rt::MovieClip>("color_change");
        EXPECT_EQ(colour->currentFrame(), fruit) << "the juice has the fruit's colour";
        EXPECT_EQ(colour->alpha(), 1) << "its 2.2 s fade is cut at the end of the juicing";
        if (served == 0) render("juicebar_bowl_in");
        // The steps of pourJuice are written out here to take a picture midway; 250 and 1750 ms
        // still add up to POUR_MS.
        drag(find("pot"), glass());
        wait(250);
        if (served == 0) render("juicebar_pouring");
        wait(POUR_MS - 250);
        if (orderWantsIce()) {
            drag(find("Assets_Icebowll"), glass());
            wait(200);
            render("juicebar_ice");
            wait(ICE_MS - 200);
            EXPECT_GT(tick(3), 1);
        } else {
            EXPECT_EQ(tick(3), 1);
        }
        drag(glass(), mouth());
        wait(300);
        EXPECT_EQ(face(), "吃东西");
        if (served == 0) render("juicebar_drinking");
        // 300 ms of the drinking have passed already, so 4700 ms remain until the next customer
        // should be seated.
        wait(DRINK_MS - 300 + LEAVE_AND_COME_MS);
        auto after = servingSounds();
        EXPECT_EQ(after[MACHINE] - before[MACHINE], 1);
        EXPECT_EQ(after[FLASH] - before[FLASH], 2) << "the fruit taken and the glass filling";
        EXPECT_EQ(after[POUR] - before[POUR], 3) << "the milk, and the jug twice at once";
        EXPECT_EQ(after[DRINK_EAT] - before[DRINK_EAT], 1);
        EXPECT_NE(customer(), nullptr) << "the next customer sits";
    }
    // Four full servings report nothing; the one event comes from Home.
    EXPECT_TRUE(reported().empty());
    tap("HomeBtn");
    EXPECT_EQ(reported(), Events{"ge_levelQuit"});
}

struct Screen {
    const char* name;
    int width, height;
    double dpi;
};

// A class of its own, so that the plain JuiceBarPlay tests are not repeated for every screen.
class JuiceBarOnAScreen : public JuiceBarPlay, public ::testing::WithParamInterface<Screen> {};

// The parts are fitted to the stretch of each screen; the drops must still meet their targets.
TEST_P(JuiceBarOnAScreen, ServesTwoCustomers) {
    // Must come before open, which lays the parts out for the device in use.
    useDevice(leveltest::phone(GetParam().width, GetParam().height, GetParam().dpi));
    open();
    for (int served = 0; served < 2; ++served) {
        makeAndBringDrink();
        wait(300);
        EXPECT_EQ(face(), "吃东西");
        wait(DRINK_MS - 300 + LEAVE_AND_COME_MS);
    }
    EXPECT_EQ(plays(MACHINE), 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, JuiceBarOnAScreen,
                         ::testing::Values(Screen{"WidePhone", 2340, 1080, 400}, Screen{"Tablet", 2048, 1536, 264},
                                           Screen{"SmallPhone", 800, 480, 160}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JuiceBarPlay, TheAppWallButtonStandsBetweenTheSceneAndTheTray) {
    open();
    auto button = findWhere([](const rt::DisplayObject& o) { return dynamic_cast<const kit::AppStoreButton*>(&o); });
    ASSERT_NE(button, nullptr);
    // Index 0 is left to the scene. The tray is reached as the grandparent of tool_1, since only
    // direct children of the level have an index in it.
    EXPECT_EQ(level()->getChildIndex(*button), 1);
    EXPECT_EQ(level()->getChildIndex(*find("tool_1")->parent()->parent()), 2);
}

// Declared ahead because Moment points to a method of this class, while the class takes Moment as
// its parameter.
class HomeAtAMoment;
struct Moment {
    const char* name;
    void (HomeAtAMoment::*reach)();
};

class HomeAtAMoment : public JuiceBarPlay, public ::testing::WithParamInterface<Moment> {
public:
    // These methods are public because the list of moments below takes their addresses from
    // outside the class.
    void whileTheJuicerRuns() {
        deliverFruit();
        pourMilk();
        tap("off");
        wait(300);
    }
    // No fruit has been delivered yet, so the milk is refused; the short wait leaves that refusal
    // still under way.
    void whileARefusedMilkWaits() {
        drag("Assets_milk", "hite_area");
        wait(100);
    }
    // Drinking is given 2000 ms, so 2300 ms falls early in the time for leaving and coming.
    void whileTheCustomerWalksOut() {
        makeAndBringDrink();
        wait(2300);
    }

protected:
    // Where the objects of the scene stand, to see that nothing moves.
    static std::vector<rt::Point> positions(const std::vector<std::shared_ptr<rt::DisplayObject>>& all) {
        // Positions are relative to each parent, so a moving parent shows only if it is watched
        // too, as the serving bowl is beside its glass.
        std::vector<rt::Point> points;
        for (const auto& o : all) points.push_back(at(*o));
        return points;
    }
};

TEST_P(HomeAtAMoment, EndsTheLevelAndNothingOfItSoundsOrMovesAfterwards) {
    open();
    (this->*GetParam().reach)();
    // Gathered before Home. The actors are named one by one because customer() finds nobody while
    // one walks.
    std::vector<std::shared_ptr<rt::DisplayObject>> watched = {
        find("Assets_actor_1"), find("Assets_actor_2"), find("Assets_actor_3"), find("Assets_milk"),
        find("Assets_Icebowll"), find("pot"), find("cover"), glass(), servingBowl(), bubble()};
    tap("HomeBtn");
    // Read straight after the tap with no frame between, so even the first step of a leftover
    // movement counts.
    auto still = positions(watched);
    std::size_t sounds = count(soundtest::Action::PLAY);
    // Longer than what is left of any of the moments: the juicing, for one, has 3300 of its 3600
    // ms to go.
    wait(5000);
    auto later = positions(watched);
    for (std::size_t i = 0; i < watched.size(); ++i) {
        EXPECT_DOUBLE_EQ(later[i].x, still[i].x) << "object #" << i;
        EXPECT_DOUBLE_EQ(later[i].y, still[i].y) << "object #" << i;
    }
    EXPECT_EQ(count(soundtest::Action::PLAY), sounds) << "no sound starts";
    // A tool that still took the finger would betray itself by a sound, so the total must stay as
    // it was.
    for (const char* tool : {"Assets_milk", "Assets_Icebowll", "tool_1"}) {
        drag(find(tool), find("hite_area"));
        wait(1000);
    }
    EXPECT_EQ(count(soundtest::Action::PLAY), sounds) << "and the tools take no more presses";
    tap("HomeBtn");
    wait(100);
    EXPECT_EQ(reported(), Events{"ge_levelQuit"}) << "Home twice quits once";
}

INSTANTIATE_TEST_SUITE_P(Moments, HomeAtAMoment,
                         ::testing::Values(Moment{"WhileTheJuicerRuns", &HomeAtAMoment::whileTheJuicerRuns},
                                           Moment{"WhileARefusedMilkWaits", &HomeAtAMoment::whileARefusedMilkWaits},
                                           Moment{"WhileTheCustomerWalksOut",
                                                  &HomeAtAMoment::whileTheCustomerWalksOut}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace juicetest
