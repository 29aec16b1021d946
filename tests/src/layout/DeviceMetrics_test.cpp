/*
 * Hand-made device facts and a design size go into DeviceMetrics::measure, and the tests check
 * what comes out: the density factor, the screen turned to suit the app, the stage scales, the pad
 * limit, the platform flags and the package id. The tables vary a few facts at a time and sit on
 * the edges of the rules. One test first builds the operating-system string with
 * Capabilities::osString, so that both steps are checked together.
 */
#include "src/layout/DeviceMetrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/system/Capabilities.h"

namespace {

using kit::DeviceFacts;
using kit::DeviceMetrics;

// Language and descriptor are left at their defaults; tests that need them set them on the
// returned facts.
DeviceFacts phone(double width, double height, double dpi, std::string os = "Android") {
    DeviceFacts f;
    f.osString = std::move(os);
    f.dpi = dpi;
    f.fullScreenWidth = width;
    f.fullScreenHeight = height;
    f.packagePrefix = "air.";
    return f;
}

// The id has to be there, because the parser stops at the first field it misses and would never
// reach the aspect ratio.
std::string descriptorWithAspect(const std::string& aspect) {
    return "<application>\n<id>com.example.care</id>\n<versionNumber>1.2.3</versionNumber>\n"
           "<initialWindow><aspectRatio>" + aspect + "</aspectRatio></initialWindow>\n</application>\n";
}

struct DensityCase {
    std::string os;
    double dpi;
    double factor;
};

class DensityTable : public ::testing::TestWithParam<DensityCase> {};

TEST_P(DensityTable, GivesTheFactorOfItsRow) {
    const auto& c = GetParam();
    auto m = DeviceMetrics::measure(phone(960, 640, c.dpi, c.os), 512, 375);
    EXPECT_EQ(m.dpiScaleFactor, c.factor) << c.os << " at " << c.dpi << " dpi";
}

// The Android edges do not all fall the same way: 200 and 280 belong to the row above them, but
// 320, 480 and 640 to the row below, so 320 gives 2 and 320.5 gives 3. Above 640 the factor drops
// back to 1. The name iTouch matches neither iOS row and gets 1 as well.
INSTANTIATE_TEST_SUITE_P(Edges, DensityTable,
                         ::testing::Values(DensityCase{"Android", 120, 1}, DensityCase{"Android", 199.9, 1},
                                           DensityCase{"Android", 200, 1.5}, DensityCase{"Android", 279.9, 1.5},
                                           DensityCase{"Android", 280, 2}, DensityCase{"Android", 320, 2},
                                           DensityCase{"Android", 320.5, 3}, DensityCase{"Android", 480, 3},
                                           DensityCase{"Android", 480.5, 4}, DensityCase{"Android", 640, 4},
                                           DensityCase{"Android", 641, 1},
                                           // iOS goes by the device's base density, rounded up.
                                           DensityCase{"iPhone OS 17", 326, 2}, DensityCase{"IPHONE", 460, 3},
                                           DensityCase{"iPad OS", 264, 2}, DensityCase{"iPad iPhone", 264, 2},
                                           // 300/163 -> 2 but 300/132 -> 3: the iPad row wins.
                                           DensityCase{"iPhone on iPad", 300, 3},
                                           DensityCase{"iTouch", 326, 1}));

// The scales are 960 / 512 = 1.875 and 640 / 375 = 1.707. The diagonal is about 1153.8 pixels,
// which at 240 dpi makes 4.81 inches, well below the pad limit.
TEST(DeviceMetrics, LandscapePhoneAtTwoHundredFortyDpi) {
    auto m = DeviceMetrics::measure(phone(960, 640, 240), 512, 375);
    EXPECT_FALSE(m.isPC);
    EXPECT_FALSE(m.isiOS);
    EXPECT_EQ(m.stageOriginalWidth, 512);
    EXPECT_EQ(m.stageOriginalHeight, 375);
    EXPECT_EQ(m.screenWidth, 960);
    EXPECT_EQ(m.screenHeight, 640);
    EXPECT_DOUBLE_EQ(m.stageScaleX, 1.875);
    EXPECT_NEAR(m.stageScaleY, 1.707, 0.001);
    EXPECT_NEAR(m.screenSizeInInch, 4.81, 0.01);
    EXPECT_FALSE(m.isPad);
    EXPECT_EQ(m.screenScaleFactor, 1);
    EXPECT_EQ(m.dpiScaleFactor, 1.5);
}

// The full sizes are what the device reports; the screen sizes are those expected after turning.
struct ScreenCase {
    const char* label;
    double fullWidth, fullHeight;
    std::string descriptor;
    double screenWidth, screenHeight;
};

class ScreenRule : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenRule, TurnsTheScreenTheWayTheAppIsHeld) {
    const auto& c = GetParam();
    auto facts = phone(c.fullWidth, c.fullHeight, 240);
    facts.appDescriptor = c.descriptor;
    auto m = DeviceMetrics::measure(facts, 512, 375);
    EXPECT_EQ(m.screenWidth, c.screenWidth) << c.label;
    EXPECT_EQ(m.screenHeight, c.screenHeight) << c.label;
    // The scales must use the turned sizes: a portrait app on 960 x 640 gets 640 / 512 = 1.25
    // across and 960 / 375 = 2.56 down.
    EXPECT_DOUBLE_EQ(m.stageScaleX, c.screenWidth / 512) << c.label;
    EXPECT_DOUBLE_EQ(m.stageScaleY, c.screenHeight / 375) << c.label;
}

// The longer side becomes the width unless the descriptor says portrait, however the device is
// held when measured.
INSTANTIATE_TEST_SUITE_P(
    Orientations, ScreenRule,
    ::testing::Values(ScreenCase{"upright, landscape app", 640, 960, descriptorWithAspect("landscape"), 960, 640},
                      ScreenCase{"upright, no descriptor", 640, 960, "", 960, 640},
                      ScreenCase{"portrait app", 960, 640, descriptorWithAspect("portrait"), 640, 960},
                      ScreenCase{"portrait app held upright", 640, 960, descriptorWithAspect("portrait"), 640, 960},
                      // Without an id the aspect ratio is never read: landscape.
                      ScreenCase{"portrait without id", 640, 960,
                                 "<aspectRatio>portrait</aspectRatio>", 960, 640}));

// The 1920 x 1080 display is ignored: the window has the design size, so both scales are 1.
TEST(DeviceMetrics, DesktopWindowShowsTheDesignSize) {
    for (const char* os : {"Windows 10", "Mac OS 14.1", "WINDOWS"}) {
        auto m = DeviceMetrics::measure(phone(1920, 1080, 96, os), 512, 375);
        EXPECT_TRUE(m.isPC) << os;
        EXPECT_EQ(m.screenWidth, 512) << os;
        EXPECT_EQ(m.screenHeight, 375) << os;
        EXPECT_EQ(m.stageScaleX, 1) << os;
        EXPECT_EQ(m.stageScaleY, 1) << os;
    }
}

TEST(DeviceMetrics, PadOnlyAboveSixPointEightInches) {
    // 408 x 544 pixels at 100 dpi is a diagonal of exactly 6.8 inches.
    auto edge = DeviceMetrics::measure(phone(544, 408, 100), 512, 375);
    // The squares of 408 and 544 add up to that of 680, so the division gives 6.8 with no rounding
    // trouble and an exact comparison works. The limit itself is not yet a pad; at 99.9 dpi the
    // same pixels make about 6.81 inches, which is.
    EXPECT_EQ(edge.screenSizeInInch, 6.8);
    EXPECT_FALSE(edge.isPad);
    EXPECT_EQ(edge.screenScaleFactor, 1);

    auto pad = DeviceMetrics::measure(phone(544, 408, 99.9), 512, 375);
    EXPECT_TRUE(pad.isPad);
    EXPECT_EQ(pad.screenScaleFactor, 1.3);
}

TEST(DeviceMetrics, PlatformAndLanguageFlags) {
    struct Case {
        std::string os, language;
        bool isiOS, isCN;
    };
    // Names and languages match in either case, and zh-TW does not count as CN. iTouch is iOS here
    // although the density table has no row for it.
    for (const auto& c : {Case{"iPhone OS 17", "zh-CN", true, true}, Case{"ipad", "ZH-cn", true, true},
                          Case{"iTouch", "en", true, false}, Case{"Android", "zh-TW", false, false},
                          Case{"Linux", "", false, false}}) {
        auto facts = phone(960, 640, 240, c.os);
        facts.language = c.language;
        auto m = DeviceMetrics::measure(facts, 512, 375);
        EXPECT_EQ(m.isiOS, c.isiOS) << c.os;
        EXPECT_EQ(m.isCN, c.isCN) << c.language;
    }
}

TEST(DeviceMetrics, PackagePrefixOnlyOutsideIOS) {
    auto android = phone(960, 640, 240, "Android");
    android.appDescriptor = descriptorWithAspect("landscape");
    EXPECT_EQ(DeviceMetrics::measure(android, 512, 375).appPackageID, "air.com.example.care");

    // Only the operating system differs from the Android facts, so the missing prefix can come
    // from nothing else.
    auto ios = android;
    ios.osString = "iPhone OS 17";
    auto m = DeviceMetrics::measure(ios, 512, 375);
    EXPECT_EQ(m.appPackageID, "com.example.care");
    EXPECT_EQ(m.appAspectRatio, "landscape");
    EXPECT_EQ(m.appVersion, "1.2.3");
}

// What SDL, the system's release and uname give on real devices, through the platform's
// operating-system string to the device rules.
TEST(DeviceMetrics, RealDevicesAreMeasuredByTheirOwnRules) {
    struct Case {
        rt::Capabilities::Platform platform;
        double dpi;
        bool isiOS;
        double factor;
    };
    // The iPod has to end up in the iPhone row: 326 / 163 gives 2, while the iPad's 132 would give
    // 3. An empty release must not upset the match, and Linux counts as neither iOS nor PC.
    const Case cases[] = {
        {{"iOS", "9.3", "iPad4,1"}, 264, true, 2},        // 264 / 132
        {{"iOS", "17.2", "iPad13,4"}, 264, true, 2},
        {{"iOS", "17.2", "iPhone15,2"}, 460, true, 3},    // 460 / 163, rounded up
        {{"iOS", "15.7", "iPod9,1"}, 326, true, 2},
        {{"iOS", "", "iPhone8,1"}, 326, true, 2},
        {{"Android", "13", "aarch64"}, 460, false, 3},
        {{"Linux", "", "x86_64"}, 96, false, 1},
    };
    for (const auto& c : cases) {
        std::string os = rt::Capabilities::osString(c.platform);
        auto m = DeviceMetrics::measure(phone(2048, 1536, c.dpi, os), 512, 375);
        EXPECT_EQ(m.isiOS, c.isiOS) << os;
        EXPECT_FALSE(m.isPC) << os;
        EXPECT_EQ(m.dpiScaleFactor, c.factor) << os;
    }
}

TEST(DeviceMetrics, DefaultIsTheUnmeasuredState) {
    DeviceMetrics m;
    // NaN never equals anything, itself included, so the unmeasured sizes need isnan. The scale
    // factors start at 1, which changes nothing when multiplied in.
    EXPECT_TRUE(std::isnan(m.screenWidth));
    EXPECT_TRUE(std::isnan(m.stageOriginalWidth));
    EXPECT_TRUE(std::isnan(m.screenSizeInInch));
    EXPECT_EQ(m.stageScaleX, 1);
    EXPECT_EQ(m.dpiScaleFactor, 1);
    EXPECT_EQ(m.appPackageID, std::nullopt);
}

}  // namespace
