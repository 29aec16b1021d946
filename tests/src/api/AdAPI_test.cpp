/*
 * Drives the embedded, banner and no-more-ads calls of AdAPI against a recording host and checks
 * both their results and the messages they cause. The fixture clears the bridge and ad state
 * around each test, and tests move the shared clock only by relative steps, so none relies on
 * where it stands. Embedded requests are judged by return value and message count, the others by
 * their flags and by the order in which a host installed later receives them.
 */
#include "src/api/AdAPI.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "runtime/core/Scheduler.h"
#include "tests/src/api/RecordingHost.h"

namespace {

using kit::AdAPI;
using Strings = std::vector<std::string>;

rt::Scheduler& clock() { return rt::Scheduler::instance(); }

class AdAPITest : public ::testing::Test {
protected:
    void SetUp() override { testing_host::freshRun(); }
    void TearDown() override { testing_host::freshRun(); }

    int embeddedAdsSent() const {
        int count = 0;
        for (const auto& m : host.received) count += m.name == "LUMIVO_SHOW_EMBED_UI_AD";
        return count;
    }

    testing_host::RecordingHost host;
};

// Two requests some time apart, with the host known.
struct IntervalCase {
    int interval;
    double apartMs;
    bool secondSent;
};

void PrintTo(const IntervalCase& c, std::ostream* os) { *os << "interval " << c.interval << " apart " << c.apartMs; }

class EmbeddedAdIntervalTest : public AdAPITest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(EmbeddedAdIntervalTest, SecondRequestWaitsForTheInterval) {
    host.install();
    EXPECT_TRUE(AdAPI::showEmbedUIAd(GetParam().interval));
    clock().advance(GetParam().apartMs);
    // With interval 10000 a second request after 5000 ms is refused and the count stays at 1;
    // after exactly 10000 ms it is sent, so the limit itself counts as elapsed.
    EXPECT_EQ(AdAPI::showEmbedUIAd(GetParam().interval), GetParam().secondSent);
    EXPECT_EQ(embeddedAdsSent(), GetParam().secondSent ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Intervals, EmbeddedAdIntervalTest,
                         ::testing::Values(IntervalCase{10000, 5000, false}, IntervalCase{10000, 10000, true},
                                           IntervalCase{0, 0, true}, IntervalCase{0, 5000, true}));

TEST_F(AdAPITest, EmbeddedAdBeforeTheHostIsRefusedAndForgotten) {
    EXPECT_FALSE(AdAPI::showEmbedUIAd());
    host.install();
    clock().advance(100);
    EXPECT_EQ(embeddedAdsSent(), 0);
    EXPECT_TRUE(AdAPI::showEmbedUIAd());  // not delayed by the refused one
    EXPECT_EQ(embeddedAdsSent(), 1);
}

TEST_F(AdAPITest, FirstEmbeddedAdCountsFromThirtySecondsBeforeTheClock) {
    host.install();
    // An interval reaching 5 s beyond "30 s before the clock started" passes 5 s from now.
    int interval = static_cast<int>(rt::getTimer()) + 30000 + 5000;
    // With the timer at 2000 the interval is 37000, but only 32000 ms have passed since 30 s
    // before zero, so the request is 5000 ms early.
    EXPECT_FALSE(AdAPI::showEmbedUIAd(interval));
    clock().advance(5000);
    EXPECT_TRUE(AdAPI::showEmbedUIAd(interval));
}

TEST_F(AdAPITest, FlagsTellTheLastRequestAtOnceEvenBeforeTheHost) {
    EXPECT_FALSE(AdAPI::bannerAdIsVisible());
    AdAPI::showBannerAd();
    EXPECT_TRUE(AdAPI::bannerAdIsVisible());
    AdAPI::hideBannerAd();
    EXPECT_FALSE(AdAPI::bannerAdIsVisible());
    EXPECT_FALSE(AdAPI::noMoreAdsIsSet());
    AdAPI::noMoreAds();
    EXPECT_TRUE(AdAPI::noMoreAdsIsSet());

    host.install();
    clock().advance(100);
    EXPECT_EQ(host.names(), (Strings{"LUMIVO_API_INIT", "LUMIVO_SET_BANNER_AD_VISIBLE",
                                     "LUMIVO_SET_BANNER_AD_VISIBLE", "LUMIVO_NO_MORE_ADS"}));
    // Index 0 is the init message and 1 the show request, so 2 is the hide request.
    EXPECT_EQ(host.received[2].argument["visible"], rt::Value(false));
    EXPECT_TRUE(AdAPI::noMoreAdsIsSet());
}

}  // namespace
