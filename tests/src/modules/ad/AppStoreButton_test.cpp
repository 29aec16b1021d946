/*
 * Drives the app-wall button by a hand-stepped clock, with a recording host that answers its
 * requests and icons served over loopback. The button is set up one frame after it joins the
 * stage, then polls the host until an app list comes, loads the icons and turns through them with
 * fades. The tests follow that path in order, so a host answer has to be in place before the poll
 * that should find it, and downloads are settled before icons are looked at. Messages the host
 * recorded show what was tracked, asked for and opened.
 */
#include "src/modules/ad/AppStoreButton.h"

#include <gtest/gtest.h>

#include "AdScene.h"
#include "src/layout/GameInfo.h"
#include "src/layout/LayoutUtils.h"

namespace {

using adtest::GET_DATA;
using kit::AppStoreButton;
using Keys = std::vector<std::pair<std::string, bool>>;

class AppWallButton : public adtest::AdScene {
protected:
    // A button at the centre of the stage, set up by the frame after its addition.
    std::shared_ptr<AppStoreButton> place(int iconSize = 45) {
        auto button = AppStoreButton::create(iconSize);
        button->setX(256);
        button->setY(187);
        // Taken before the button joins the stage, so the turns are counted from the addition and
        // not from the set-up frame.
        start = clock.now();
        stage->addChild(button);
        clock.advanceFrames(1);
        return button;
    }
    // The list arrives at the first poll, and its icons after it.
    std::shared_ptr<AppStoreButton> placeWithIcons(int apps) {
        // The answer has to be set before the poll, or the button would go on polling and no icons
        // would be loaded.
        host.answers[GET_DATA] = appList(apps);
        auto button = place();
        clock.advance(AppStoreButton::POLL_MS);
        settleLoads();
        return button;
    }
    // Which icon is shown, by its width in pixels less one; -1 for none.
    static int shownIcon(const AppStoreButton& button) {
        auto icon = button.currentIcon();
        return icon && icon->bitmapData() ? icon->bitmapData()->width() - 1 : -1;
    }
    // Just after the rotation's `tick`th turn and its fades.
    void afterTurn(int tick) { clock.advanceTo(start + tick * AppStoreButton::ROTATION_MS + 700); }

    // Clock reading that afterTurn() counts from. The target is absolute, so frames spent on
    // settling downloads do not shift it. A test that adds the button again must renew it.
    double start = 0;
};

TEST_F(AppWallButton, ReportsItsIconSideWhateverItShowsOrIsAssigned) {
    struct Case {
        // Sizes of zero and below fall back to 50 points, while 45 is kept.
        int iconSize, points;
    } const cases[] = {{0, 50}, {-4, 50}, {45, 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iconSize);
        AppStoreButton button(c.iconSize);
        EXPECT_EQ(button.iconSize(), c.points);
        double w = kit::LayoutUtils::screenWidthToFlashWidth(c.points * kit::GameInfo::dpiScaleFactor());
        double h = kit::LayoutUtils::screenHeightToFlashHeight(c.points * kit::GameInfo::dpiScaleFactor());
        // Neither assignment may show in the reported size, which layout code can then read as the
        // icon's square whatever has been set.
        button.setWidth(300);
        button.setHeight(1);
        EXPECT_DOUBLE_EQ(button.width(), w);
        EXPECT_DOUBLE_EQ(button.height(), h);
        EXPECT_FALSE(button.visible());
    }
}

TEST_F(AppWallButton, PollsEverySecondUntilTheHostListsAnApp) {
    auto button = place();
    EXPECT_TRUE(button->visible());
    EXPECT_EQ(tracked(), (Keys{{"uappwall_init", true}}));
    EXPECT_EQ(sent("LUMIVO_HIDE_APP_STORE_LOGO"), 1);
    clock.advance(3 * AppStoreButton::POLL_MS);
    EXPECT_EQ(sent(GET_DATA), 3);
    // An empty list counts as no answer: the two polls that receive it bring the total from 3 to 5
    // and polling goes on.
    host.answers[GET_DATA] = rt::ValueList{};
    // Off the stage the poll goes on.
    stage->removeChild(button);
    clock.advance(2 * AppStoreButton::POLL_MS);
    EXPECT_EQ(sent(GET_DATA), 5);
    EXPECT_TRUE(button->icons().empty());
    EXPECT_TRUE(button->polling());

    host.answers[GET_DATA] = appList(8);
    clock.advance(AppStoreButton::POLL_MS);
    EXPECT_FALSE(button->polling());
    // The sixth request found the apps, so five more intervals must leave the count at 6.
    clock.advance(5 * AppStoreButton::POLL_MS);
    EXPECT_EQ(sent(GET_DATA), 6);
    settleLoads();
    // Eight apps were listed but five icons are kept, the first five in list order, with widths 1
    // to 5.
    ASSERT_EQ(button->icons().size(), 5u);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(button->icons()[k]->bitmapData()->width(), k + 1);
}

TEST_F(AppWallButton, IconsTurnEveryFourSecondsWithFades) {
    auto button = placeWithIcons(2);
    // The icons are loaded by now, but none is shown until the first turn.
    EXPECT_EQ(shownIcon(*button), -1);
    const int order[] = {0, 1, 0, 1};
    for (int tick = 1; tick <= 4; ++tick) {
        afterTurn(tick);
        EXPECT_EQ(shownIcon(*button), order[tick - 1]) << "turn " << tick;
        EXPECT_EQ(button->currentIcon()->alpha(), 1);
        EXPECT_EQ(button->getChildIndex(*button->currentIcon()), button->numChildren() - 1);
        // Stretched to the square and centred on the origin, like the frame that masks it.
        EXPECT_DOUBLE_EQ(button->currentIcon()->width(), button->width());
        EXPECT_DOUBLE_EQ(button->currentIcon()->x(), -button->width() / 2);
    }
}

TEST_F(AppWallButton, LeavingTheStageStopsTheTurnAndComingBackTurnsAtOnce) {
    auto button = placeWithIcons(2);
    afterTurn(1);
    stage->removeChild(button);
    EXPECT_FALSE(button->rotating());
    clock.advance(3 * AppStoreButton::ROTATION_MS);
    EXPECT_EQ(shownIcon(*button), 0);

    // The removal ended the old rhythm, so turns are counted afresh from the return. Icon 1
    // follows at once, and icon 0 one full interval later.
    start = clock.now();
    stage->addChild(button);
    clock.advance(700);
    EXPECT_EQ(shownIcon(*button), 1);
    afterTurn(1);
    EXPECT_EQ(shownIcon(*button), 0);
    // The button was added twice, but its set-up is tracked once.
    EXPECT_EQ(tracked(), (Keys{{"uappwall_init", true}}));
}

TEST_F(AppWallButton, ATapIsTrackedAndOpensTheAppWall) {
    auto button = placeWithIcons(1);
    afterTurn(1);
    // Drops the messages of the set-up and the poll, so that the exact comparison covers the tap
    // alone.
    host.received.clear();
    tapCentre();
    EXPECT_EQ(host.names(), (std::vector<std::string>{adtest::TRACK, adtest::OPEN}));
    EXPECT_EQ(tracked(), (Keys{{"uappwall_click", true}}));
}

TEST_F(AppWallButton, InDebugRunsItIsAGreySquareThatDoesNothing) {
    // The game information is already initialised by the scene, so it is reset and set up again,
    // before the button is made, with the debug flag on.
    kit::GameInfo_internal::reset();
    kit::GameInfo::init(stage, 512, 375, true, kit::DeviceFacts{});
    host.answers[GET_DATA] = appList(2);
    auto button = place(30);
    EXPECT_TRUE(button->visible());
    EXPECT_EQ(button->getBounds(button.get()).width, 30);
    clock.advance(5 * AppStoreButton::ROTATION_MS);
    tapCentre();
    EXPECT_EQ(sent(adtest::TRACK), 0);
    EXPECT_EQ(sent(GET_DATA), 0);
    EXPECT_EQ(sent(adtest::OPEN), 0);
}

TEST_F(AppWallButton, ADroppedButtonLeavesNothingRunning) {
    struct Case {
        const char* name;
        // Milliseconds chosen to land inside a stage of the button's life: 500 is before the first
        // poll at 1000, 1001 just after it, and 4100 is 100 ms into the first turn's fade.
        double runFor;  // after the button was placed with a list of five
    } const cases[] = {{"polling", 500}, {"loading its icons", 1000 + 1}, {"fading", 4000 + 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.answers[GET_DATA] = appList(5);
        auto button = place();
        clock.advance(c.runFor);
        stage->removeChild(button);
        // The stage has let go already, so this gives up the test's own reference. Ten further
        // intervals give a leftover timer or fade time to act on the dropped button.
        button.reset();
        clock.advance(10 * AppStoreButton::ROTATION_MS);
        settleLoads();
        EXPECT_EQ(rt::CurlTransfer::running(), 0u);
    }
}

}  // namespace
