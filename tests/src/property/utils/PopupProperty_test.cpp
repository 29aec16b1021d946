/*
 * Checks a popup property that moves an object into a container centred on the stage, lays a dim
 * layer beneath it, and animates the container open and closed. Tests open it on a panel through
 * PropertyManager and advance time to look at the stage before, during and after the animations.
 * Removing the property, a close event from the panel or a press on the dim layer can start the
 * closing. The manager forgets the popup at once, but container and dim layer stay on the stage
 * until the fade ends. Later tests cover unloading the opening code, reopening, the sound and the
 * banner ad.
 */
#include "src/property/utils/PopupProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Domain.h"
#include "runtime/input/MouseEvent.h"
#include "src/api/AdAPI.h"
#include "src/layout/GameInfo_internal.h"
#include "tests/src/api/RecordingHost.h"
#include "tests/src/property/PropertyScene.h"

namespace {

using kit::PopupProperty;
using kit::PropertyManager;
using propertytest::box;

// The design stage 512 x 375 on a screen of the given pixels; a screen sprite holds the panel
// (200 x 100 at 50, 60) over a button at the top left.
class Popup : public propertytest::PropertyScene {
protected:
    // The button is added before the panel and so lies under it. The screen has twice the design
    // size in both directions, so the plain cases need no stretch correction.
    void SetUp() override {
        PropertyScene::SetUp();
        useScreen(1024, 750);
        stage->addChild(screen);
        screen->addChild(below);
        screen->addChild(panel);
        below->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { ++belowClicks; });
    }
    void TearDown() override {
        PropertyScene::TearDown();
        advance(400);  // let closing popups leave the stage
        // GameInfo is reset last, after the closing animations have had their time on the measured
        // stage.
        kit::GameInfo_internal::reset();
    }
    std::shared_ptr<PopupProperty> open(bool closeOnOutside = false, std::shared_ptr<rt::Sound> sound = nullptr) {
        auto popup = std::make_shared<PopupProperty>(closeOnOutside, sound);
        PropertyManager::addProperty(panel, popup, "popup");
        return popup;
    }
    // A null object counts as not on the stage.
    bool onStage(const std::shared_ptr<rt::DisplayObject>& o) const { return o && o->stage() == stage; }

    std::shared_ptr<rt::Sprite> screen = rt::Sprite::create(), below = box("below", 0, 0, 100, 100),
                                panel = box("panel", 50, 60, 200, 100);
    // Tells whether a click got through to the button or was taken by the dim layer.
    int belowClicks = 0;
};

TEST_F(Popup, OpensOverADimmedStageAndGrowsFromWholeUnits) {
    auto popup = open();
    auto container = popup->uiContainer(), dim = popup->mask();
    ASSERT_TRUE(container && dim);
    EXPECT_EQ(panel->parent(), container);
    EXPECT_EQ(stage->getChildIndex(*dim), stage->numChildren() - 2);
    EXPECT_EQ(stage->getChildIndex(*container), stage->numChildren() - 1);
    EXPECT_EQ(dim->width(), 512);
    EXPECT_EQ(dim->height(), 375);
    // The container sits at the middle of the stage, 512 / 2 and 375 / 2, and starts invisible
    // with no width. No time has passed yet.
    EXPECT_EQ(container->x(), 256);
    EXPECT_EQ(container->y(), 187.5);
    EXPECT_EQ(container->alpha(), 0);
    EXPECT_EQ(container->width(), 0);

    advance(700);
    EXPECT_DOUBLE_EQ(container->width(), 307);  // fitted to 0.6 x 512 = 307.2, fractions dropped
    // The same factor applies to both sides: 307.2 / 200 = 1.536, and 100 x 1.536 = 153.6 loses
    // its fraction.
    EXPECT_DOUBLE_EQ(container->height(), 153);
    EXPECT_EQ(container->alpha(), 1);
    rt::Rectangle centred = panel->getBounds(container.get());
    // The container's origin is the panel's middle, so the 200 x 100 panel starts at minus half
    // its size. The container carries the scaling, and the panel keeps its own scale of 1.
    EXPECT_DOUBLE_EQ(centred.x, -100);
    EXPECT_DOUBLE_EQ(centred.y, -50);
    EXPECT_EQ(panel->scaleX(), 1);
}

// Screen size in pixels, the object's drawn size in design units, and the container size expected
// once it is fully open.
struct FitCase {
    const char* name;
    double screenW, screenH, objectW, objectH;
    double width, height;
};

class PopupFit : public Popup, public ::testing::WithParamInterface<FitCase> {};

TEST_P(PopupFit, LargerRatioWinsAndTheOtherSideIsCorrectedForTheStretch) {
    const auto& c = GetParam();
    useScreen(c.screenW, c.screenH);
    // The drawing from the fixture has to go first, or the panel would still measure at least 200
    // x 100.
    panel->graphics().clear();
    propertytest::paint(*panel, 0, 0, c.objectW, c.objectH);
    auto popup = open();
    advance(700);
    EXPECT_DOUBLE_EQ(popup->uiContainer()->width(), c.width);
    EXPECT_DOUBLE_EQ(popup->uiContainer()->height(), c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PopupFit,
    ::testing::Values(FitCase{"WideEvenStretch", 1024, 750, 200, 100, 307, 153},
                      // sx = 3.75, sy = 2.88: height 225; width 112.5 x 2.88 / 3.75 = 86.4
                      FitCase{"TallStretched", 1920, 1080, 100, 200, 86, 225}),
    [](const auto& info) { return std::string(info.param.name); });

// Closing starts from the current size, not the full one. At 300 the container is still growing;
// 350 after the removal it has shrunk to 0.3 of the width it had reached and is fully transparent.
TEST_F(Popup, ClosingWhileGrowingShrinksFromTheSizeReached) {
    auto popup = open();
    auto container = popup->uiContainer(), dim = popup->mask();
    advance(300);
    double reached = container->width();
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 307);
    PropertyManager::removeProperty("popup");
    EXPECT_EQ(PropertyManager::getProperty("popup"), nullptr);
    EXPECT_EQ(popup->ui(), nullptr);
    advance(20);
    EXPECT_LT(container->width(), reached);
    EXPECT_TRUE(onStage(container)) << "still fading out";
    advance(330);
    EXPECT_NEAR(container->width(), reached * 0.3, 1e-9);
    EXPECT_EQ(container->alpha(), 0);
    EXPECT_FALSE(onStage(container));
    EXPECT_FALSE(onStage(dim));
    EXPECT_EQ(panel->parent(), container) << "the object leaves with its container";
    // The popup does not own its container and dim layer: once the test lets go of them, both
    // accessors return null.
    container.reset();
    dim.reset();
    EXPECT_EQ(popup->uiContainer(), nullptr);
    EXPECT_EQ(popup->mask(), nullptr);
}

TEST_F(Popup, TheObjectClosesItsOwnPopup) {
    auto popup = open();
    auto container = popup->uiContainer();
    advance(700);
    panel->dispatchEvent(rt::Event(PopupProperty::CLOSE));
    EXPECT_EQ(PropertyManager::getProperty("popup"), nullptr);
    // The closing animation takes up to 350, although the manager has already forgotten the popup.
    advance(350);
    EXPECT_FALSE(onStage(container));
}

// The level code that opened a popup unloads while the popup is closing, or while it is still
// open: the popup leaves the stage all the same, and the stage takes presses again.
struct UnloadCase {
    const char* name;
    // When true, the unload strikes 100 into the closing animation; when false, the popup is still
    // fully open and the unload itself has to take it away.
    bool closedFirst;
};

class PopupOfUnloadedCode : public Popup, public ::testing::WithParamInterface<UnloadCase> {};

TEST_P(PopupOfUnloadedCode, LeavesNoDimLayerBehind) {
    // Held outside the level's block so that the test can still ask for their stage after the
    // level is gone.
    std::shared_ptr<rt::Sprite> container, dim;
    {
        rt::Domain level("level");
        {
            // The popup is opened inside the level's scope, so it belongs to the level. The scope
            // ends before the unload.
            rt::Domain::Scope inside(level);
            auto popup = open();
            container = popup->uiContainer();
            dim = popup->mask();
            advance(700);
            if (GetParam().closedFirst) panel->dispatchEvent(rt::Event(PopupProperty::CLOSE));
        }
        advance(100);
        level.unload();
    }
    advance(400);
    EXPECT_FALSE(onStage(dim)) << "the dim layer stays over the stage";
    EXPECT_FALSE(onStage(container));
    // (10, 10) lies on the button but outside the panel, so the click counts only if nothing
    // covers the stage any more.
    pointer.click(10, 10);
    EXPECT_EQ(belowClicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Moments, PopupOfUnloadedCode,
                         ::testing::Values(UnloadCase{"WhileClosing", true}, UnloadCase{"WhileOpen", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OutsideCase {
    const char* name;
    bool closeOnOutside;
    bool closes;
};

class PopupOutside : public Popup, public ::testing::WithParamInterface<OutsideCase> {};

// The open container is 307 x 153 around (256, 187.5), so its left edge is at 102.5 and a click at
// (10, 10) falls on the dim layer. The button hears nothing in either case; the option decides
// just whether the popup closes.
TEST_P(PopupOutside, TheDimLayerTakesThePress) {
    open(GetParam().closeOnOutside);
    advance(700);
    pointer.click(10, 10);
    EXPECT_EQ(belowClicks, 0);
    EXPECT_EQ(PropertyManager::getProperty("popup") == nullptr, GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(Options, PopupOutside,
                         ::testing::Values(OutsideCase{"Closes", true, true}, OutsideCase{"Absorbed", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// After closing, the panel still sits in the old container. The second popup has to take it from
// there and reach the same size and centring, with nothing left over from the first round.
TEST_F(Popup, ReopenedObjectLooksTheSame) {
    open();
    advance(700);
    PropertyManager::removeProperty("popup");
    advance(350);
    auto again = open();
    advance(700);
    EXPECT_EQ(panel->parent(), again->uiContainer());
    EXPECT_DOUBLE_EQ(again->uiContainer()->width(), 307);
    rt::Rectangle centred = panel->getBounds(again->uiContainer().get());
    EXPECT_DOUBLE_EQ(centred.x, -100);
    EXPECT_DOUBLE_EQ(centred.y, -50);
}

TEST_F(Popup, PlaysItsSoundOnceAtOpening) {
    open(false, soundtest::tone("whoosh", 100));
    advance(700);
    // The popup is closed before counting, so a second play at closing would show.
    PropertyManager::removeProperty("popup");
    EXPECT_EQ(plays("whoosh"), 1);
}

// The lists hold the visibility values sent to the host in each phase: false asks to hide the
// banner, true to show it, and an empty list means no request.
struct BannerCase {
    const char* name;
    bool shownBefore;
    std::vector<bool> requestsAtOpening, requestsAtClosing;
};

class PopupBanner : public Popup, public ::testing::WithParamInterface<BannerCase> {
protected:
    void SetUp() override {
        Popup::SetUp();
        testing_host::freshRun();
        host.install();
        advance(100);
    }
    void TearDown() override {
        // The popup closes first, which may still send a banner request; the ad state is reset
        // after that.
        Popup::TearDown();
        testing_host::freshRun();
    }
    // Empties the whole log after reading, so each call reports just the requests made since the
    // previous one.
    std::vector<bool> bannerRequests() {
        std::vector<bool> out;
        for (const auto& m : host.received)
            if (m.name == "LUMIVO_SET_BANNER_AD_VISIBLE") out.push_back(m.argument["visible"].asBool());
        host.received.clear();
        return out;
    }
    testing_host::RecordingHost host;
};

TEST_P(PopupBanner, HiddenWhileOpenOnlyWhenItWasVisible) {
    const auto& c = GetParam();
    if (c.shownBefore) kit::AdAPI::showBannerAd();
    // Drops the request made by showing the banner, which would otherwise be counted as part of
    // the opening.
    bannerRequests();
    auto popup = open();
    EXPECT_EQ(popup->bannerAdVisible(), c.shownBefore);
    EXPECT_EQ(bannerRequests(), c.requestsAtOpening);
    EXPECT_FALSE(kit::AdAPI::bannerAdIsVisible());
    PropertyManager::removeProperty(popup);
    // No time has passed since the removal, so the banner comes back when closing begins, not when
    // the fade ends.
    EXPECT_EQ(bannerRequests(), c.requestsAtClosing);
    EXPECT_EQ(kit::AdAPI::bannerAdIsVisible(), c.shownBefore);
}

INSTANTIATE_TEST_SUITE_P(Banner, PopupBanner,
                         ::testing::Values(BannerCase{"Visible", true, {false}, {true}},
                                           BannerCase{"Hidden", false, {}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
