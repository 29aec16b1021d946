/*
 * Checks how ConfigData takes remote records into its fields and when it reports completion. The
 * object lasts as long as the process, so the suite captures the handler it registers with the
 * host and calls that handler directly as the delivery. Field values and the completion counter
 * carry over from test to test, which is why tests compare against a count taken just before a
 * delivery, and why the defaults test skips itself when a delivery came first.
 */
#include "src/ConfigData.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/core/Domain.h"
#include "runtime/system/AddressOpener.h"
#include "tests/src/api/RecordingHost.h"

namespace {

using kit::ConfigData;
using rt::record;
using rt::Value;

// The configuration object exists once per run, so the suite makes it once and keeps the
// handler it gave the host.
class ConfigDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testing_host::freshRun();
        testing_host::RecordingHost host;
        host.install();
        {
            // Made by a level that is gone by the first delivery: the object must still hear it.
            rt::Domain level("level");
            rt::Domain::Scope inLevel(level);
            ConfigData::instance();
        }
        ConfigData::instance().addEventListener(rt::Event::COMPLETE, [](rt::Event&) { ++completions; });
        // Index 0 holds the init message, so the registration is at 1; a wrong name stops here,
        // before a handler is taken from the wrong message.
        ASSERT_EQ(host.received.at(1).name, "LUMIVO_REMOTE_CONFIG_COMPLETE_CB");
        handler = host.received.at(1).argument["handler"];
        // The bridge points at the local host, so it must leave the slot before this function
        // returns.
        testing_host::freshRun();
    }

    static void deliver(const Value& config) { handler.call({config}); }

    inline static Value handler;
    inline static int completions = 0;
};

TEST_F(ConfigDataTest, DefaultsBeforeTheFirstDelivery) {
    if (ConfigData::instance().isRemoteData()) GTEST_SKIP() << "a delivery ran first";
    auto& config = ConfigData::instance();
    EXPECT_EQ(config.miniGameLink, std::nullopt);
    EXPECT_EQ(config.shortcutLink, ConfigData::moreGamesPortalLink);
    EXPECT_EQ(rt::AddressOpener("xdg-open", {"http", "https"}).schemeOf(*config.shortcutLink), "https");
    EXPECT_EQ(config.shortcutName, "Free Games");
    EXPECT_EQ(config.shortcutIcon, std::nullopt);
}

TEST_F(ConfigDataTest, DeliveriesOverwriteFieldByField) {
    auto& config = ConfigData::instance();
    int before = completions;
    deliver(record({{"mgLink", "http://mini/game"},
                    {"mgLogo", "http://mini/logo.png"},
                    {"adData", "http://ads"},
                    {"scLogo", "http://sc/logo"},
                    {"scLink", "http://sc/link"},
                    {"scName", ""}}));
    EXPECT_TRUE(config.isRemoteData());
    EXPECT_EQ(config.miniGameLink, "http://mini/game");
    EXPECT_EQ(config.miniGameLogo, "http://mini/logo.png");
    EXPECT_EQ(config.adDataURL, "http://ads");
    EXPECT_EQ(config.shortcutLogo, "http://sc/logo");
    EXPECT_EQ(config.shortcutLink, "http://sc/link");
    EXPECT_EQ(config.shortcutName, "Free Games");  // an empty text is not taken

    deliver(record({{"scName", "More"}}));
    EXPECT_EQ(config.miniGameLink, std::nullopt);  // a missing key clears the three first fields
    EXPECT_EQ(config.adDataURL, std::nullopt);
    EXPECT_EQ(config.shortcutLink, "http://sc/link");  // the others keep what they had
    EXPECT_EQ(config.shortcutName, "More");
    EXPECT_EQ(completions, before + 2);
}

TEST_F(ConfigDataTest, IconThatIsNoBytesStopsTheDeliveryButStillCompletes) {
    auto& config = ConfigData::instance();
    // Plants a known icon, so that the check below can tell a kept value from one never set.
    deliver(record({{"scIcon", rt::Bytes{9}}}));
    int before = completions;
    // The link and the name are applied although the icon is refused, so a delivery is not all or
    // nothing.
    deliver(record({{"mgLink", "http://m"}, {"scName", "Games"}, {"scIcon", "not bytes"}}));
    EXPECT_EQ(config.miniGameLink, "http://m");
    EXPECT_EQ(config.shortcutName, "Games");
    EXPECT_EQ(config.shortcutIcon, rt::Bytes{9});
    EXPECT_EQ(completions, before + 1);
}

TEST_F(ConfigDataTest, AbsentRecordChangesNothingButStillCompletes) {
    auto& config = ConfigData::instance();
    deliver(record({{"mgLink", "http://kept"}}));
    int before = completions;
    // A record without mgLink would clear the link; no record at all leaves it alone.
    deliver(Value());
    EXPECT_EQ(config.miniGameLink, "http://kept");
    EXPECT_TRUE(config.isRemoteData());
    EXPECT_EQ(completions, before + 1);
}

TEST_F(ConfigDataTest, SecondConstructionFails) {
    ConfigData::instance();
    try {
        // The suite set-up has already made the one object, so this constructor must throw.
        ConfigData second;
        FAIL() << "a second configuration object was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Please use static instance property");
    }
}

}  // namespace
