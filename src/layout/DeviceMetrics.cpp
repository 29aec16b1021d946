/*
 * Turns the raw device facts into the finished metrics in a single pass. The order inside measure
 * carries the dependencies: the platform flags decide how the app id is built and which screen
 * size applies, the descriptor's aspect ratio decides the orientation, and the stage scales,
 * diagonal and tablet flag all follow from the chosen screen size.
 */
#include "src/layout/DeviceMetrics.h"

#include <algorithm>
#include <cmath>

#include "src/layout/AppDescriptorFields.h"

namespace kit {

namespace {

// Both strings are taken by value because they are lowered in place. The lambda takes unsigned
// char since tolower is undefined for negative values other than EOF.
bool containsAnyCase(std::string text, std::string part) {
    auto lower = [](std::string& s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    };
    lower(text);
    lower(part);
    return text.find(part) != std::string::npos;
}

bool containsAnyOf(const std::string& text, std::initializer_list<const char*> parts) {
    return std::any_of(parts.begin(), parts.end(), [&](const char* part) { return containsAnyCase(text, part); });
}

void takeDescriptor(DeviceMetrics& m, const DeviceFacts& facts) {
    auto fields = AppDescriptorFields::parse(facts.appDescriptor);
    if (fields.id) m.appPackageID = m.isiOS ? *fields.id : facts.packagePrefix + *fields.id;
    m.appAspectRatio = fields.aspectRatio;
    m.appVersion = fields.versionNumber;
}

// A desktop window shows the design size; a device fills its screen, turned the way the app is held.
void takeScreen(DeviceMetrics& m, const DeviceFacts& facts) {
    if (m.isPC) {
        m.screenWidth = m.stageOriginalWidth;
        m.screenHeight = m.stageOriginalHeight;
        return;
    }
    double longer = std::max(facts.fullScreenWidth, facts.fullScreenHeight);
    double shorter = std::min(facts.fullScreenWidth, facts.fullScreenHeight);
    // A missing aspect ratio compares unequal to the text, so it is treated as landscape. Sorting
    // the sides first makes the reported order irrelevant: 1080 x 1920 and 1920 x 1080 both become
    // 1080 wide in portrait.
    bool portrait = m.appAspectRatio == "portrait";
    m.screenWidth = portrait ? shorter : longer;
    m.screenHeight = portrait ? longer : shorter;
}

}  // namespace

DeviceMetrics DeviceMetrics::measure(const DeviceFacts& facts, double designWidth, double designHeight) {
    DeviceMetrics m;
    m.isPC = containsAnyOf(facts.osString, {"win", "mac"});
    m.isiOS = containsAnyOf(facts.osString, {"iphone", "ipad", "itouch"});
    takeDescriptor(m, facts);
    m.stageOriginalWidth = designWidth;
    m.stageOriginalHeight = designHeight;
    takeScreen(m, facts);
    m.stageScaleX = m.screenWidth / designWidth;
    m.stageScaleY = m.screenHeight / designHeight;
    // Pixels on the diagonal divided by pixels per inch: 1024 x 768 at 160 dpi is 1280 / 160 = 8
    // inches, which is above the tablet limit.
    m.screenSizeInInch = std::hypot(m.screenWidth, m.screenHeight) / facts.dpi;
    m.isPad = m.screenSizeInInch > PAD_DIAGONAL_INCHES;
    m.screenScaleFactor = m.isPad ? PAD_SCALE_FACTOR : 1;
    m.isCN = containsAnyCase(facts.language, "cn");
    m.dpiScaleFactor = dpiScaleFactorFor(facts.osString, m.isiOS, facts.dpi);
    return m;
}

double DeviceMetrics::dpiScaleFactorFor(const std::string& osString, bool isiOS, double dpi) {
    if (isiOS) {
        // An iPad whose string also names the iPhone counts as an iPad.
        if (containsAnyCase(osString, "ipad")) return std::ceil(dpi / 132);
        // Rounding up gives whole factors: 326 / 163 is 2, and 401 / 163, about 2.46, becomes 3.
        if (containsAnyOf(osString, {"iphone", "ipod"})) return std::ceil(dpi / 163);
        return 1;
    }
    // The bands rise, so each test needs only its upper bound. 200 gives 1.5, 280 and 320 both
    // give 2, and 321 gives 3.
    if (dpi < 200) return 1;
    if (dpi < 280) return 1.5;
    if (dpi <= 320) return 2;
    if (dpi <= 480) return 3;
    if (dpi <= 640) return 4;
    return 1;
}

}  // namespace kit
