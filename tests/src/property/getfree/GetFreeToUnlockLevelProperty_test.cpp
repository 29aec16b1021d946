/*
 * Checks a gate that, unlike a one-time one, stays attached and alternates: one tap is swallowed
 * and answered with an ad request, the next passes and brings the badge back. The gate keeps a
 * list of the event types it has already stopped; each type on the list may pass once and is then
 * taken off. The tests follow that list through whole and broken-off taps, together with the ad
 * requests and tracking keys that reach the host.
 */
#include "src/property/core/GetFreeToUnlockLevelProperty.h"

#include <gtest/gtest.h>

#include <memory>

#include "GetFreeScene.h"
#include "runtime/core/Scheduler.h"
#include "src/api/AdAPI.h"

namespace {

using getfreetest::RELEASE_AND_CLICK;
using getfreetest::Strings;
using getfreetest::WHOLE_TAP;
using kit::GetFreeToUnlockLevelProperty;
using kit::PropertyManager;

const char* const INIT = GetFreeToUnlockLevelProperty::TRACK_INIT;
const char* const UNLOCK = GetFreeToUnlockLevelProperty::TRACK_UNLOCK;

// A level button's badge: every second tap is gated.
class LevelBadge : public getfreetest::GetFreeScene {
protected:
    void SetUp() override {
        GetFreeScene::SetUp();
        // The host is there before the gate is attached, so the first tracking key is received at
        // once rather than held back.
        host.install();
        gate = std::make_shared<GetFreeToUnlockLevelProperty>(badge);
        PropertyManager::addProperty(button, gate, "level_1_getFree");
    }
    // A press on the button, released off it (no click).
    void pressAndSlideOff() { tap(130, 120, 400, 300); }

    std::shared_ptr<GetFreeToUnlockLevelProperty> gate;
};

TEST_F(LevelBadge, GatedTapIsSwallowedWholeAndTheNextOnePasses) {
    tapButton();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(onStage.empty());
    EXPECT_EQ(adsAsked(), 1);
    EXPECT_FALSE(badge->visible());
    // The swallowed tap leaves its three event types on the list. The second tap uses them up one
    // by one, and the empty list brings the badge back and closes the gate for the third.
    EXPECT_EQ(gate->oneTimeDoneEvents(), WHOLE_TAP);

    tapButton();
    EXPECT_EQ(heard, WHOLE_TAP);
    EXPECT_TRUE(badge->visible());
    EXPECT_TRUE(gate->oneTimeDoneEvents().empty());
    EXPECT_EQ(PropertyManager::getProperty("level_1_getFree"), gate);

    tapButton();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(adsAsked(), 2);
    // The first key is sent once for the gate, the other once per gated tap: here the first and
    // the third.
    EXPECT_EQ(tracked(), (Strings{INIT, UNLOCK, UNLOCK}));
}

// Without a click the gated tap does not count as done: the list stays empty and the next tap is
// gated too. Both attempts ask for an ad.
TEST_F(LevelBadge, AGatedTapReleasedOffTheButtonLeavesTheGateClosed) {
    pressAndSlideOff();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(gate->oneTimeDoneEvents().empty());
    tapButton();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(adsAsked(), 2);
}

TEST_F(LevelBadge, APassingTapWithoutClickLeavesItsReleaseAndClickToTheNextTap) {
    tapButton();
    // The press passes and leaves the list, but the release lands off the button, so release and
    // click remain on it.
    pressAndSlideOff();
    EXPECT_EQ(heard, Strings{rt::MouseEvent::MOUSE_DOWN});
    EXPECT_EQ(gate->oneTimeDoneEvents(), RELEASE_AND_CLICK);

    tapButton();  // its press is gated again, the rest passes and empties the list
    EXPECT_EQ(heard, RELEASE_AND_CLICK);
    EXPECT_EQ(adsAsked(), 2);
    EXPECT_TRUE(gate->oneTimeDoneEvents().empty());
    EXPECT_TRUE(badge->visible());
}

TEST_F(LevelBadge, TurningAdsOffOpensItForGood) {
    kit::AdAPI::noMoreAds();
    EXPECT_FALSE(badge->visible());
    EXPECT_EQ(PropertyManager::getProperty("level_1_getFree"), nullptr);
    tapButton();
    tapButton();
    EXPECT_EQ(heard, WHOLE_TAP);
}

using LevelBadgeWithoutHost = getfreetest::GetFreeScene;

// The two kinds of message differ: an ad request made without a host is lost, while tracking keys
// are kept and delivered in order once a host appears.
TEST_F(LevelBadgeWithoutHost, TheTapIsStillSwallowedAndTheTrackingWaitsForTheHost) {
    PropertyManager::addProperty(button, std::make_shared<GetFreeToUnlockLevelProperty>(badge));
    tapButton();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(badge->visible());

    host.install();
    rt::Scheduler::instance().advance(200);
    EXPECT_EQ(adsAsked(), 0);
    EXPECT_EQ(tracked(), (Strings{INIT, UNLOCK}));
}

}  // namespace
