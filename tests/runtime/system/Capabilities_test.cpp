/*
 * Checks how the reported system string, screen size, density and language are put together.
 * Values set in DeviceSettings win; those left unset are filled from the platform, the window size
 * and the locale. The platform can also be passed in as name, release and machine, which lets one
 * desktop run check the strings of phones and tablets.
 */
#include "runtime/system/Capabilities.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <string>
#include <utility>

namespace {

using rt::Capabilities;
using rt::DeviceSettings;

TEST(CapabilitiesTest, DesktopDefaultsAreThePlatformAndTheWindow) {
    DeviceSettings settings;
    settings.windowWidth = 1024;
    settings.windowHeight = 750;
    Capabilities c = Capabilities::detect(settings);
    EXPECT_EQ(c.os, SDL_GetPlatform());
    EXPECT_EQ(c.screenDPI, 96);
    EXPECT_EQ(c.screenResolutionX, 1024);
    EXPECT_EQ(c.screenResolutionY, 750);
    EXPECT_FALSE(c.language.empty());
}

TEST(CapabilitiesTest, LanguageComesFromTheLocaleWithItsCountry) {
    // The value is copied before LANG changes, because the pointer from getenv may not survive
    // setenv. Afterwards the pointer serves just to tell an unset variable from an empty one.
    const char* old = std::getenv("LANG");
    std::string saved = old ? old : "";
    ::unsetenv("LC_ALL");
    ::unsetenv("LANGUAGE");
    // The encoding suffix is dropped and the underscore becomes a hyphen, so zh_CN.UTF-8 gives
    // zh-CN. POSIX and C name no language and fall back to en.
    for (auto [lang, expected] :
         {std::pair{"zh_CN.UTF-8", "zh-CN"}, {"de_DE", "de-DE"}, {"POSIX", "en"}, {"C", "en"}}) {
        ::setenv("LANG", lang, 1);
        EXPECT_EQ(Capabilities::detect({}).language, expected) << lang;
    }
    old ? ::setenv("LANG", saved.c_str(), 1) : ::unsetenv("LANG");
}

struct Device {
    const char* name;
    DeviceSettings settings;
    Capabilities expected;
};

class CapabilitiesOverrideTest : public testing::TestWithParam<Device> {};

TEST_P(CapabilitiesOverrideTest, SettingsStandInForTheDevice) {
    Capabilities c = Capabilities::detect(GetParam().settings);
    const Capabilities& e = GetParam().expected;
    EXPECT_EQ(c.os, e.os);
    EXPECT_EQ(c.screenDPI, e.screenDPI);
    EXPECT_EQ(c.screenResolutionX, e.screenResolutionX);
    EXPECT_EQ(c.screenResolutionY, e.screenResolutionY);
    EXPECT_EQ(c.language, e.language);
}

// The iPad case has an 800 by 600 window but expects 2048 by 1536, which shows that an explicit
// resolution beats the window.
INSTANTIATE_TEST_SUITE_P(
    Capabilities, CapabilitiesOverrideTest,
    testing::Values(
        Device{"iPad", {"iPhone OS 9.3 iPad4,1", 264.0, 2048, 1536, "zh-CN", 800, 600},
               {"iPhone OS 9.3 iPad4,1", 264, 2048, 1536, "zh-CN"}},
        Device{"androidTabletUpright", {"Linux 3.4.0", 240.0, 800, 1280, "en", 0, 0},
               {"Linux 3.4.0", 240, 800, 1280, "en"}},
        // Unset values keep the desktop's own: here the window as the screen.
        Device{"densityOnly", {std::nullopt, 320.0, std::nullopt, std::nullopt, "de", 960, 640},
               {SDL_GetPlatform(), 320, 960, 640, "de"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The operating-system string of each platform, from what SDL, the system's release and uname
// give on it.
TEST(CapabilitiesTest, EachPlatformReportsTheStringTheGameKnowsItBy) {
    struct Case {
        Capabilities::Platform platform;
        std::string os;
    };
    // On iOS the release and the machine follow the prefix, and an empty part leaves no double
    // space. Android keeps its release but drops the machine, and the desktop systems report the
    // bare name, so release 14.1 of Mac OS X does not appear.
    const Case cases[] = {
        {{"iOS", "9.3", "iPad4,1"}, "iPhone OS 9.3 iPad4,1"},
        {{"iOS", "17.2", "iPhone15,2"}, "iPhone OS 17.2 iPhone15,2"},
        {{"iOS", "12.5.7", "iPod7,1"}, "iPhone OS 12.5.7 iPod7,1"},
        {{"iOS", "", "iPad13,4"}, "iPhone OS iPad13,4"},
        {{"iOS", "16.0", ""}, "iPhone OS 16.0"},
        {{"Android", "13", "aarch64"}, "Linux Android 13"},
        {{"Android", "", "armv7l"}, "Linux Android"},
        {{"Linux", "", "x86_64"}, "Linux"},
        {{"Windows", "", "x86_64"}, "Windows"},
        {{"Mac OS X", "14.1", "arm64"}, "Mac OS X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform.name + " " + c.platform.release + " " + c.platform.machine);
        EXPECT_EQ(Capabilities::osString(c.platform), c.os);
        // The same string must come out of detect when no setting overrides it.
        EXPECT_EQ(Capabilities::detect({}, c.platform).os, c.os);
    }
}

TEST(CapabilitiesTest, AStandInStringIsTakenAsGiven) {
    DeviceSettings standIn;
    standIn.os = "Android 13";
    // Without the override this platform would read "Linux Android 14"; the given string gets
    // neither the prefix nor the newer release.
    EXPECT_EQ(Capabilities::detect(standIn, {"Android", "14", "aarch64"}).os, "Android 13");
    EXPECT_EQ(Capabilities::detect(standIn, {"iOS", "17.2", "iPad13,4"}).os, "Android 13");
}

TEST(CapabilitiesTest, ThisPlatformIsWhatSdlAndUnameTell) {
    Capabilities::Platform here = Capabilities::thisPlatform();
    EXPECT_EQ(here.name, SDL_GetPlatform());
    utsname names{};
    ASSERT_EQ(::uname(&names), 0);
    EXPECT_EQ(here.machine, names.machine);
}

}  // namespace
