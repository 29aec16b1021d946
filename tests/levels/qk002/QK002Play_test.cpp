// The toy-sorting level played through its content file with synthetic pointer input on the
// virtual clock: trays arriving and leaving, toys landing in their slots or going back, the guide
// hand, Home, and the level's end.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/input/Drag.h"
#include "runtime/media/Sound.h"
#include "runtime/media/SoundEffectManager.h"
#include "src/modules/ad/AppStoreButton.h"
#include "tests/levels/support/LevelScene.h"

namespace {

// Box 1.5 s, then tray 1 s; a few frames more for the last tween step.
constexpr double ARRIVAL_MS = 2600;
// A toy's snap to its slot and its fade, 0.3 s each.
constexpr double SNAP_MS = 350;
// Snap and fade take 600 ms together; the remaining 100 ms let the last tween step land.
constexpr double PLACEMENT_MS = 700;
// Box and tray leaving together.
constexpr double LEAVING_MS = 350;
// The tray clip shows tray n on its frame n, so this is also the frame of the last tray.
constexpr int TRAYS = 3;

const char* const FLASH = "WJ005_sound_flash_fx";
const char* const TRAY_ENTERS = "WJ005_sound_Panel_enter_fx";
// A finished tray plays one of these two, so the tests compare their sum.
const char* const CHEERS[] = {"WJ005_enter_guo_fx", "WJ005_sound_drink_fx"};

// Loads the level anew for each test. The lookups below search the live scene on every call, so
// they follow the tray clip as it changes frame; a list kept from an earlier tray does not.
class QK002Play : public leveltest::LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        load("QK_002", "level2");
    }

    // The toy layer holds the toys and Home.
    std::shared_ptr<rt::DisplayObjectContainer> toys() const { return find("HomeBtn")->parent(); }
    // Searches the toy layer alone, because a toy and its slot carry the same name: "d1" is both a
    // toy here and a slot in the tray clip.
    std::shared_ptr<rt::Sprite> toy(const std::string& name) const {
        return std::dynamic_pointer_cast<rt::Sprite>(toys()->getChildByName(name));
    }
    // The tray clip: its board stays on every frame.
    std::shared_ptr<rt::MovieClip> trayClip() const {
        return std::dynamic_pointer_cast<rt::MovieClip>(find("board")->parent());
    }
    // Tells slots from the tray's other children by their being movie clips. The order is that of
    // the children, and the list covers the frame shown now, so take it again after a tray change.
    std::vector<std::shared_ptr<rt::MovieClip>> slotsShown() const {
        std::vector<std::shared_ptr<rt::MovieClip>> slots;
        for (const auto& child : trayClip()->children())
            if (auto slot = std::dynamic_pointer_cast<rt::MovieClip>(child)) slots.push_back(slot);
        return slots;
    }
    std::shared_ptr<rt::MovieClip> slot(const std::string& name) const {
        return std::dynamic_pointer_cast<rt::MovieClip>(trayClip()->getChildByName(name));
    }
    // The guide stands on top of the level, above the app-wall button, while it shows.
    bool guideShows() const {
        // Judged by the topmost child: if it is the app-wall button, no guide lies above it.
        // Anything else added on top of the level would count as the guide.
        auto root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(level());
        auto top = root->getChildAt(root->numChildren() - 1);
        return !std::dynamic_pointer_cast<kit::AppStoreButton>(top);
    }
    // The position is in the parent's coordinates, unlike centreOf, whose result is fed to the
    // pointer.
    rt::Point positionOf(const std::shared_ptr<rt::DisplayObject>& object) const { return {object->x(), object->y()}; }

    // Drags the toys one after another without waiting in between, so their placements overlap.
    // One wait at the end is enough, since the last placement to start is the last to finish.
    void fillTray() {
        for (const auto& s : slotsShown()) drag(toy(s->name()), s);
        wait(PLACEMENT_MS);
    }
    void fillTrayAndWaitForTheNext() {
        fillTray();
        wait(LEAVING_MS + ARRIVAL_MS);
    }
    // Leaves the pointer down. The caller has to release or cancel it if the test goes on to tap
    // something else.
    void pressAndMoveOff(const std::shared_ptr<rt::DisplayObject>& object, rt::Point to) {
        rt::Point a = centreOf(*object);
        pointer().press(a.x, a.y);
        frames(1);
        pointer().move(to.x, to.y);
        frames(1);
    }
    int cheers() const { return plays(CHEERS[0]) + plays(CHEERS[1]); }
};

TEST_F(QK002Play, SortsEveryToyTrayAfterTrayAndCompletesOnce) {
    wait(1000);
    render("qk002_box_arriving");
    wait(ARRIVAL_MS - 1000);
    // Puts the hand in mid-move for the picture: the tray is in at about 2500 ms, the hand sets
    // off at 3500 ms, and at 4600 ms it is 1.1 s into its 3 s move.
    wait(2000);
    render("qk002_first_tray_with_guide");
    for (int tray = 1; tray <= TRAYS; ++tray) {
        SCOPED_TRACE("tray " + std::to_string(tray));
        // An assertion, not an expectation: on the wrong tray the slot names, and so the toys
        // dragged below, would be wrong too.
        ASSERT_EQ(trayClip()->currentFrame(), tray);
        EXPECT_EQ(plays(TRAY_ENTERS), tray);
        auto slots = slotsShown();
        ASSERT_FALSE(slots.empty());
        for (const auto& s : slots) {
            auto t = toy(s->name());
            drag(t, s);
            EXPECT_EQ(s->currentFrame(), 2) << s->name() << " shows its filled look at once";
            if (tray == 2 && s == slots.front()) render("qk002_toy_landing");
            // The placement's wait is split in two so that the last picture can be taken at 350
            // ms, when the toy has snapped into its slot at 300 ms but has hardly begun to fade.
            wait(SNAP_MS);
            if (tray == TRAYS && s == slots.back()) render("qk002_last_tray_full");
            wait(PLACEMENT_MS - SNAP_MS);
            EXPECT_FALSE(t->visible()) << s->name();
            // A placed toy is not just hidden but also parked outside the scene's top left corner.
            EXPECT_EQ(positionOf(t), (rt::Point{-30, -30})) << s->name();
        }
        // One cheer for each full tray, however many toys it took.
        EXPECT_EQ(cheers(), tray);
        // Even with the last tray full nothing is reported yet; the completion comes during the
        // wait that follows.
        EXPECT_TRUE(reported().empty());
        wait(LEAVING_MS + ARRIVAL_MS);
    }
    EXPECT_EQ(reported(), (std::vector<std::string>{"ge_levelComplete"}));
    // One flash for each toy placed, twelve over the three trays.
    EXPECT_EQ(plays(FLASH), 12);
    EXPECT_EQ(plays(TRAY_ENTERS), TRAYS);
    wait(5000);
    EXPECT_EQ(reported().size(), 1u) << "nothing runs after the end";
}

// Fixes the child order that guideShows and other tests index into: tray 1, box 2, toy layer 3,
// app-wall button 4.
TEST_F(QK002Play, SceneStandsInItsOrderWithTheTrayBesideTheBoxOnTheFloor) {
    wait(ARRIVAL_MS);
    auto root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(level());
    auto tray = trayClip()->parent();
    auto box = root->getChildAt(2);
    EXPECT_EQ(root->getChildIndex(*tray), 1);
    EXPECT_EQ(root->getChildIndex(*toys()), 3);
    auto appWall = std::dynamic_pointer_cast<kit::AppStoreButton>(root->getChildAt(4));
    ASSERT_NE(appWall, nullptr);
    // The button and Home have different parents, so Home's origin is taken to stage coordinates
    // before comparing.
    EXPECT_DOUBLE_EQ(appWall->x(), find("HomeBtn")->localToGlobal({0, 0}).x);

    // On the 375 high scene the tray is 75 high, which puts its top at 375 - 82.5 = 292.5.
    EXPECT_NEAR(tray->height(), 0.2 * 375, 1e-6);
    EXPECT_DOUBLE_EQ(box->x(), 0);
    EXPECT_DOUBLE_EQ(box->y(), 375 - box->height());
    EXPECT_DOUBLE_EQ(tray->x(), box->width());
    EXPECT_DOUBLE_EQ(tray->y(), 375 - 1.1 * tray->height());
}

TEST_F(QK002Play, ToysAndHomeTakeNoTouchWhileATrayArrivesOrLeaves) {
    rt::Point home = positionOf(toy("d1"));
    // At 1000 ms the box is still moving in, so this falls in the middle of an arrival.
    wait(1000);
    tap("HomeBtn");
    pressAndMoveOff(toy("d1"), {300, 300});
    pointer().release(300, 300);
    EXPECT_EQ(positionOf(toy("d1")), home) << "arriving";

    wait(ARRIVAL_MS - 1000);
    fillTray();
    // Half of the leaving time puts this Home tap while the box and tray are on their way out.
    wait(LEAVING_MS / 2);
    tap("HomeBtn");
    // Finishes the leaving and stops 1300 ms into the next arrival, which needs 2500 ms.
    wait(LEAVING_MS / 2 + ARRIVAL_MS / 2);
    tap("HomeBtn");
    rt::Point d5 = positionOf(toy("d5"));
    pressAndMoveOff(toy("d5"), {300, 300});
    pointer().release(300, 300);
    EXPECT_EQ(positionOf(toy("d5")), d5) << "leaving and the next arriving";
    EXPECT_TRUE(reported().empty());

    // The second half brings the tray in. Home answering now shows that the earlier taps were held
    // off by the moving tray and not by a dead button.
    wait(ARRIVAL_MS / 2);
    tap("HomeBtn");
    EXPECT_EQ(reported(), (std::vector<std::string>{"ge_levelQuit"}));
}

// Where a toy is let go of, and whether it has a slot in the tray shown, decide that it goes back.
TEST_F(QK002Play, ToyLetGoOfAwayFromItsSlotGoesBackToWhereItWasPickedUp) {
    struct Case {
        const char* what;
        const char* toyName;
        const char* dropOnSlot;  // nullptr: the bare floor
        bool pressAgainOnItsWayBack;
    };
    // The second and third rows drop a toy on a real slot that is not its own: one toy belongs to
    // the tray shown, the other to a later tray.
    const Case cases[] = {
        {"on the floor", "d1", nullptr, false},
        {"onto another toy's slot", "d2", "d3", false},
        {"a toy of a later tray, onto a slot", "d5", "d1", false},
        {"caught again on its way back", "d4", nullptr, true},
    };
    wait(ARRIVAL_MS);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto t = toy(c.toyName);
        rt::Point home = positionOf(t);
        rt::Point drop = c.dropOnSlot ? centreOf(*slot(c.dropOnSlot)) : rt::Point{480, 250};
        pressAndMoveOff(t, drop);
        EXPECT_EQ(positionOf(t), drop) << "the toy follows the pointer";
        pointer().release(drop.x, drop.y);
        if (c.pressAgainOnItsWayBack) {
            // Four frames into its return the toy is somewhere between the drop and its shelf. It
            // is still expected back at the shelf, not at the point where it was caught.
            frames(4);
            pressAndMoveOff(t, drop);
            pointer().release(drop.x, drop.y);
        }
        wait(400);
        EXPECT_EQ(positionOf(t), home);
        EXPECT_TRUE(t->visible());
    }
    // A slot at frame 1 is empty, so none of the four drops may have filled one, not even the
    // slots that were dropped on.
    for (const auto& s : slotsShown()) EXPECT_EQ(s->currentFrame(), 1) << s->name();
}

TEST_F(QK002Play, MatchIsTestedOnMovesOnly) {
    wait(ARRIVAL_MS);
    auto t = toy("d1");
    // Slot and toy have different parents, so the slot's origin goes through stage coordinates
    // into the toy layer's.
    rt::Point over = toys()->globalToLocal(slot("d1")->localToGlobal({0, 0}));
    t->setX(over.x);
    t->setY(over.y);
    tap(t);
    wait(400);
    EXPECT_EQ(slot("d1")->currentFrame(), 1) << "released without moving";
    // The toy was picked up right here, so going back leaves it in place.
    EXPECT_EQ(positionOf(t), over);

    rt::Point c = centreOf(*t);
    pointer().press(c.x, c.y);
    // One unit is enough. The slot is checked with no frame run in between, so the match has to
    // happen while the move itself is handled.
    pointer().move(c.x + 1, c.y);
    EXPECT_EQ(slot("d1")->currentFrame(), 2) << "placed on the first move";
}

// Guards against state shared between placements: a toy dragged while the previous one is still
// snapping or fading must not take over its slot or its ending.
TEST_F(QK002Play, OverlappingPlacementsEachFillTheirOwnSlotAndTheTrayCompletesAfterTheLast) {
    wait(ARRIVAL_MS);
    auto slots = slotsShown();
    // Each drag takes a few frames, well inside the 0.6 s of the placement before it.
    for (const auto& s : slots) drag(toy(s->name()), s, 3);
    wait(PLACEMENT_MS);
    for (const auto& s : slots) {
        EXPECT_FALSE(toy(s->name())->visible()) << s->name();
        EXPECT_EQ(s->currentFrame(), 2) << s->name();
    }
    EXPECT_EQ(plays(FLASH), static_cast<int>(slots.size()));
    // A single cheer shows that the tray was counted as full once, not once for each toy.
    EXPECT_EQ(cheers(), 1);
    wait(LEAVING_MS + ARRIVAL_MS);
    EXPECT_EQ(trayClip()->currentFrame(), 2);
    auto next = slotsShown().front();
    drag(toy(next->name()), next);
    EXPECT_EQ(next->currentFrame(), 2) << "the toys are live on the next tray";
}

TEST_F(QK002Play, GuideHandShowsOnceOnTheFirstTrayUntilThePlayerTouches) {
    wait(1000);
    EXPECT_FALSE(guideShows()) << "not before the tray has arrived";
    wait(ARRIVAL_MS - 1000);
    ASSERT_TRUE(guideShows());
    // The tray arrived 0.1 s ago; the hand's 3 s move follows a 1 s wait and is nearly done.
    wait(1000 + 3000 - 150);
    auto root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(level());
    auto guide = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(root->getChildAt(root->numChildren() - 1));
    // At 6450 ms the hand's move, running from 3500 to 6500 ms, has 50 ms left, which is why half
    // a unit of distance is allowed.
    rt::Point hand = guide->getChildAt(0)->localToGlobal({0, 0});
    rt::Point target = slot("d1")->localToGlobal({0, 0});
    EXPECT_NEAR(hand.x, target.x, 0.5);
    EXPECT_NEAR(hand.y, target.y, 0.5);

    // This point is bare floor, so neither a toy nor a button takes the press.
    pointer().press(480, 250);
    pointer().release(480, 250);
    EXPECT_FALSE(guideShows()) << "a press anywhere in the level ends it";
    fillTrayAndWaitForTheNext();
    EXPECT_FALSE(guideShows()) << "not on later trays";
}

// Here the press lands on a toy instead of the floor, and the guide has to go just the same.
TEST_F(QK002Play, PressingAToyEndsTheGuide) {
    wait(ARRIVAL_MS);
    ASSERT_TRUE(guideShows());
    pressAndMoveOff(toy("d7"), {480, 250});
    EXPECT_FALSE(guideShows());
}

TEST_F(QK002Play, HomeDuringTheLastPlacementQuitsAndNothingFollows) {
    wait(ARRIVAL_MS);
    // Completes the first two trays, leaving the third in place and empty.
    for (int tray = 1; tray < TRAYS; ++tray) fillTrayAndWaitForTheNext();
    auto slots = slotsShown();
    for (const auto& s : slots) drag(toy(s->name()), s);
    // Tapped straight after the last drag, while that toy is still being placed. Home works during
    // a placement, unlike during an arrival, and the second tap must not report a second quit.
    tap("HomeBtn");
    tap("HomeBtn");
    wait(PLACEMENT_MS + LEAVING_MS + ARRIVAL_MS);
    EXPECT_EQ(reported(), (std::vector<std::string>{"ge_levelQuit"}));
    EXPECT_TRUE(toy(slots.back()->name())->visible()) << "the placement stopped where it was";
    // The third tray never counts as finished, so the cheers stay at two.
    EXPECT_EQ(cheers(), TRAYS - 1);
}

TEST_F(QK002Play, HomeWhileAToyIsHeldQuitsOnceAndLetsGoOfTheToy) {
    wait(ARRIVAL_MS);
    auto t = toy("d2");
    pressAndMoveOff(t, {480, 250});
    pointer().release(480, 250);
    // The toy has been let go and is three frames into its way back when Home is tapped.
    frames(3);
    tap("HomeBtn");
    tap("HomeBtn");
    // Taken after the quit; a return tween left running would move the toy during the next second.
    rt::Point stopped = positionOf(t);
    wait(1000);
    EXPECT_EQ(reported(), (std::vector<std::string>{"ge_levelQuit"}));
    EXPECT_EQ(positionOf(t), stopped) << "its way back ended with the level";
}

// Another level may have left its own sounds under the same keys.
TEST_F(QK002Play, RegistersItsFourKeysWithItsOwnSoundsReplacingOthers) {
    struct Key {
        const char* key;
        const char* sound;
    };
    const Key keys[] = {{"Assets_enter_guo_fx", "WJ005_enter_guo_fx"},
                        {"Assets_sound_drink", "WJ005_sound_drink_fx"},
                        {"Assets_sound_Panel_enter_fx", "WJ005_sound_Panel_enter_fx"},
                        {"Assets_sound_flash_fx", "WJ005_sound_flash_fx"}};
    auto& effects = rt::SoundEffectManager::instance();
    // SetUp has already registered the level's sounds, so the level is taken down before foreign
    // ones are put under its keys and then loaded again.
    unload();
    for (const auto& k : keys)
        effects.registerSound(k.key, rt::Sound::fromRecipe("other level", nlohmann::json::parse(R"({"notes": [{"pitch": "A4", "duration": 20}]})")));
    load("QK_002", "level2");
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        // Compared as a difference, because the level may have played the same sound by itself.
        int before = plays(k.sound);
        ASSERT_NE(effects.playEffect(k.key), nullptr);
        EXPECT_EQ(plays(k.sound), before + 1);
    }
    EXPECT_EQ(plays("other level"), 0);
    // Once for the load in SetUp and once for the load above.
    EXPECT_EQ(plays("QK002_sound_gameintro_bg"), 2) << "its music starts with each load";
}

// Unloads with two things in flight, a placement three frames old and a drag with the pointer
// still down. The wait afterwards gives a leftover tween or timer time to show itself.
TEST_F(QK002Play, UnloadsInTheMiddleOfAPlacementAndADrag) {
    wait(ARRIVAL_MS);
    auto first = slotsShown().front();
    drag(toy(first->name()), first);
    frames(3);
    pressAndMoveOff(toy("d12"), {480, 250});
    unload();
    wait(2000);
    EXPECT_TRUE(reported().empty());
}

// A toy carried over Home and taken away from the finger (the window losing focus) goes back to
// its shelf as a release does; Home then takes the next tap.
TEST_F(QK002Play, AToyOfACancelledPointerGoesBackAndHomeStaysTappable) {
    wait(ARRIVAL_MS);
    auto t = toy(slotsShown().front()->name());
    rt::Point shelf = positionOf(t);
    // Carries the toy right over Home, where a toy left behind would stand between the finger and
    // the button.
    pressAndMoveOff(t, centreOf(*find("HomeBtn")));
    pointer().cancel();
    // The drag has to end with the cancel itself, before any frame runs.
    EXPECT_EQ(rt::Drag::instance().target(), nullptr);
    wait(SNAP_MS);
    EXPECT_EQ(positionOf(t), shelf);
    tap("HomeBtn");
    EXPECT_EQ(reported(), (std::vector<std::string>{"ge_levelQuit"}));
}

}  // namespace
