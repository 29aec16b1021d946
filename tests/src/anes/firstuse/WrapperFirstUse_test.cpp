// A program of its own, so that no wrapper exists before these tests make one.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "runtime/core/Domain.h"
#include "runtime/system/StatusEvent.h"
#include "src/anes/Ad360Main.h"
#include "src/anes/BaiduPushMain.h"
#include "src/anes/XiaomiAdEvent.h"
#include "src/anes/XiaomiAdMain.h"
#include "tests/src/anes/FakeExtension.h"

namespace {

TEST(WrapperWithoutExtensionTest, FailsAndReachesAnExtensionRegisteredLater) {
    try {
        // The failed attempt must not leave a half-made wrapper behind, or the call after the
        // registration below would not start afresh.
        kit::Ad360Main::instance();
        FAIL() << "made without its extension";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(kit::Ad360Main::EXTENSION_ID), std::string::npos) << e.what();
    }
    // Static, because the wrapper made from it is a singleton and goes on using the fake after
    // this test returns.
    static testing_extension::FakeExtension fake;
    fake.registerAs(kit::Ad360Main::EXTENSION_ID);
    kit::Ad360Main::instance().hideBannerAd();
    ASSERT_EQ(fake.calls.size(), 1u);
    EXPECT_EQ(fake.calls[0].name, "__hidebannerad");
}

TEST(WrapperMadeByALevelTest, StillHearsItsExtensionAfterTheLevelUnloads) {
    static testing_extension::FakeExtension fake;
    fake.registerAs(kit::XiaomiAdMain::EXTENSION_ID);
    {
        rt::Domain level("level");
        rt::Domain::Scope inLevel(level);
        // The first use falls inside the level, so the wrapper is made while the level is the
        // current domain. The level is gone at the closing brace, yet the link from extension to
        // wrapper has to survive it.
        kit::XiaomiAdMain::instance();
    }
    int heard = 0;
    rt::Trackable owner;
    kit::XiaomiAdMain::instance().addEventListener(kit::XiaomiAdEvent::INTERSTITIAL_AD_CLOSE, &owner,
                                                   [&](rt::Event&) { ++heard; });
    fake.report("[Event]onInterstitialAdClose", "info");
    EXPECT_EQ(heard, 1);
}

TEST(PushWrapperTest, PrintsOneDebugLineWhenItMakesItsContext) {
    static testing_extension::FakeExtension fake;
    fake.registerAs(kit::BaiduPushMain::EXTENSION_ID);
    std::ostringstream printed;
    // The log stream is redirected to read what is printed. It gets its own buffer back before the
    // string stream dies, or later output would go to a dead buffer.
    std::streambuf* previous = std::clog.rdbuf(printed.rdbuf());
    kit::BaiduPushMain::instance();
    // The second request finds the existing wrapper, so it adds no further line.
    kit::BaiduPushMain::instance();
    std::clog.rdbuf(previous);
    EXPECT_EQ(printed.str(), "initExtension:[ExtensionContext com.lumivo.anes.BaiduPush]\n");
}

}  // namespace
