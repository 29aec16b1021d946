#pragma once
// What the device is: the operating-system string, the screen density, the full-screen size in
// pixels and the language code. A phone or tablet reports its own through SDL; on the desktop
// the values are stand-ins that the settings may replace one by one, so one build can act as an
// iPhone, an iPad or an Android tablet.
#include <string>

#include "runtime/system/SystemSettings.h"

namespace rt {

struct Capabilities {
    std::string os;
    double screenDPI = 96;
    int screenResolutionX = 0;
    int screenResolutionY = 0;
    std::string language;

    static constexpr double DESKTOP_DPI = 96;

    // Desktop defaults: the platform string SDL reports, 96 dpi, the window size, the language of
    // the user's preferred locale ("zh-CN" style when it names a country, else "en").
    static Capabilities detect(const DeviceSettings& settings);
    // The same on the platform SDL names `platform`. The game knows an Android device as a Linux
    // system (its native extensions are asked for by "Linux"), so Android reports itself as
    // "Linux Android" and its release, "Linux Android 13"; every other platform keeps its name.
    // A stand-in operating-system string of the settings is taken as it is given.
    static Capabilities detect(const DeviceSettings& settings, const std::string& platform);
};

}  // namespace rt
