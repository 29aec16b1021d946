/*
 * Checks a property that stands between a button and its listeners: the first press is stopped and
 * answered with an ad request, then the badge is hidden and the gate removes itself. Tests attach
 * a gate through PropertyManager, drive the pointer, and compare what the button and the stage
 * heard with the messages the host recorded. An ad id that has been asked for stays known after
 * its test ends, so tests using ids take fresh ones. The later fixture puts the gate on the stage
 * instead, which needs GameInfo to know the stage.
 */
#include "src/property/core/GetFreeProperty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "GetFreeScene.h"
#include "runtime/core/Scheduler.h"
#include "src/api/AdAPI.h"
#include "src/layout/GameInfo.h"
#include "src/layout/GameInfo_internal.h"
#include "tests/support/DeviceScreen.h"

namespace {

using getfreetest::RELEASE_AND_CLICK;
using getfreetest::WHOLE_TAP;
using kit::AdAPI;
using kit::GetFreeProperty;
using kit::PropertyManager;

// An ad id no other test has used: the ids already asked for stay known for the whole run.
std::string freshAdId() {
    static int serial = 0;
    return "getfree_test_ad_" + std::to_string(++serial);
}

bool shownAlready(const std::string& id) {
    const auto& ids = GetFreeProperty::hasShownAdIDs();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

class GetFreeNormalMode : public getfreetest::GetFreeScene {
protected:
    // The returned pointer keeps the property alive after PropertyManager has let go of it, so a
    // test can still look at its state.
    std::shared_ptr<GetFreeProperty> attach(std::optional<std::string> id = std::nullopt) {
        auto p = std::make_shared<GetFreeProperty>(badge, std::move(id));
        PropertyManager::addProperty(button, p);
        return p;
    }
};

// The gate goes away on the press itself, so the release and click of the same tap already find
// the button open.
TEST_F(GetFreeNormalMode, FirstPressAsksForTheAdAndTheRestOfTheTapPasses) {
    host.install();
    auto gate = attach();
    tapButton();
    EXPECT_EQ(heard, RELEASE_AND_CLICK);
    EXPECT_EQ(onStage, RELEASE_AND_CLICK);  // the press was stopped on its way up too
    EXPECT_EQ(adsAsked(), 1);
    EXPECT_FALSE(badge->visible());
    EXPECT_EQ(gate->ui(), nullptr);
    EXPECT_EQ(PropertyManager::size(), 0u);

    tapButton();
    EXPECT_EQ(heard, WHOLE_TAP);
    EXPECT_EQ(adsAsked(), 1);
}

TEST_F(GetFreeNormalMode, TheBadgeLetsTapsThroughToTheButton) {
    attach();
    EXPECT_FALSE(badge->mouseEnabled());
    EXPECT_FALSE(badge->mouseChildren());
    tap(110, 110, 110, 110);  // on the badge
    EXPECT_EQ(heard, RELEASE_AND_CLICK);
}

TEST_F(GetFreeNormalMode, AnAdIdOpensTheGateForEveryLaterPropertyOfThatId) {
    host.install();
    std::string id = freshAdId();
    attach(id);
    tapButton();
    EXPECT_TRUE(shownAlready(id));

    // The first gate hid the badge. Showing it again proves that the second attach() hides it by
    // itself, without any tap.
    badge->setVisible(true);
    attach(id);
    EXPECT_FALSE(badge->visible());
    EXPECT_EQ(PropertyManager::size(), 0u);
    tapButton();
    EXPECT_EQ(heard, WHOLE_TAP);
    EXPECT_EQ(adsAsked(), 1);
}

TEST_F(GetFreeNormalMode, AnotherIdStillGates) {
    attach(freshAdId());
    tapButton();
    attach(freshAdId());
    EXPECT_EQ(PropertyManager::size(), 1u);
    tapButton();
    EXPECT_EQ(heard, RELEASE_AND_CLICK);
}

TEST_F(GetFreeNormalMode, WithAdsOffTheBadgeHidesAndThePropertyIsGoneAtOnce) {
    AdAPI::noMoreAds();
    auto gate = attach();
    EXPECT_FALSE(badge->visible());
    EXPECT_EQ(gate->ui(), nullptr);
    EXPECT_EQ(PropertyManager::size(), 0u);
    tapButton();
    EXPECT_EQ(heard, WHOLE_TAP);
}

// Two buttons with a badge each, so one call has to reach both gates and not just the latest one.
TEST_F(GetFreeNormalMode, TurningAdsOffEndsEveryGate) {
    auto other = getfreetest::box(300, 100, 100, 60), otherBadge = getfreetest::box(0, 0, 20, 20);
    other->addChild(otherBadge);
    attach();
    PropertyManager::addProperty(other, std::make_shared<GetFreeProperty>(otherBadge));
    AdAPI::noMoreAds();
    EXPECT_FALSE(badge->visible());
    EXPECT_FALSE(otherBadge->visible());
    EXPECT_EQ(PropertyManager::size(), 0u);
    tapButton();
    EXPECT_EQ(heard, WHOLE_TAP);
}

// Removing the property leaves the badge as it was. It would be hidden here if the gate still
// listened for ads being turned off.
TEST_F(GetFreeNormalMode, ARemovedGateNoLongerHearsAdsBeingTurnedOff) {
    attach();
    PropertyManager::removeProperty(button);
    AdAPI::noMoreAds();
    EXPECT_TRUE(badge->visible());
    tapButton();
    EXPECT_EQ(heard, WHOLE_TAP);
}

TEST_F(GetFreeNormalMode, AGateDroppedWithItsButtonIsNeverCalledAgain) {
    attach();
    // The stage's reference and the fixture's own are both dropped, and the result of attach() was
    // discarded, so the test keeps neither button nor gate alive. The badge survives through its
    // own fixture member.
    stage->removeChild(button);
    button.reset();
    AdAPI::noMoreAds();  // would reach a dead property if the observer outlived it
    EXPECT_TRUE(badge->visible());
}

TEST_F(GetFreeNormalMode, WithoutTheHostTheTapIsSwallowedAllTheSame) {
    attach();
    tapButton();
    EXPECT_EQ(heard, RELEASE_AND_CLICK);
    EXPECT_FALSE(badge->visible());
    host.install();
    // A held-back message would have had time to arrive by now; the tracking of the level gate
    // does arrive after the same wait.
    rt::Scheduler::instance().advance(200);
    EXPECT_EQ(adsAsked(), 0);  // refused, not held back
}

// With interceptStage the gate sits on the stage, which hears a tap after the objects under it.
class GetFreeOnTheStage : public getfreetest::GetFreeScene {
protected:
    void SetUp() override {
        GetFreeScene::SetUp();
        testsupport::useScreen(stage, {});
    }
    // Properties are disposed of by the base class first, while GameInfo still knows the stage
    // they may be attached to.
    void TearDown() override {
        GetFreeScene::TearDown();
        kit::GameInfo_internal::reset();
    }
};

// The button covers (100, 100)-(200, 160), so a tap at (400, 300) misses it and leaves the gate
// waiting, while one at (130, 120) hits it.
TEST_F(GetFreeOnTheStage, StopsOnlyTapsWithinTheButtonsBounds) {
    PropertyManager::addProperty(button, std::make_shared<GetFreeProperty>(badge, std::nullopt, true, true));
    tap(400, 300, 400, 300);
    EXPECT_EQ(onStage, WHOLE_TAP);
    EXPECT_TRUE(badge->visible());

    tapButton();
    EXPECT_EQ(heard, WHOLE_TAP);  // the button's own listeners came first
    // The scene added its stage listeners before this gate existed, yet they hear nothing, so the
    // gate must be served ahead of them.
    EXPECT_TRUE(onStage.empty());
    EXPECT_FALSE(badge->visible());
}

TEST(GetFreeWithoutStage, InterceptingTheStageBeforeGameInfoKnowsItIsAClearError) {
    kit::GameInfo_internal::reset();
    auto button = getfreetest::box(0, 0, 10, 10);
    EXPECT_THROW(PropertyManager::addProperty(button, std::make_shared<GetFreeProperty>(nullptr, std::nullopt, true)),
                 std::logic_error);
    // There is no fixture to clean up here, so whatever the failed add may have left is cleared by
    // hand.
    PropertyManager::dispose();
}

}  // namespace
