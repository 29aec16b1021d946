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

    // What a system tells of itself: the platform SDL names ("iOS", "Android", "Linux"), the
    // system's release ("9.3", "13") and the machine uname names ("iPad4,1", "x86_64"; on an
    // iOS simulator, the device it stands for).
    struct Platform {
        std::string name;
        std::string release;
        std::string machine;
    };
    static Platform thisPlatform();

    // The operating-system string the game reads for a platform. The game tells devices apart by
    // the strings its platform gave before SDL: an iOS device as "iPhone OS <release> <model>"
    // ("iPhone OS 9.3 iPad4,1", so that its model names an iPhone, iPad or iPod), and an Android
    // device as the Linux system it is (its native extensions are asked for by "Linux"),
    // "Linux Android 13". Every other platform keeps its name.
    static std::string osString(const Platform& platform);

    // Desktop defaults: the operating-system string of this platform, 96 dpi, the window size,
    // the language of the user's preferred locale ("zh-CN" style when it names a country, else
    // "en"). A phone or tablet measures its own screen. A stand-in of the settings is taken as
    // it is given.
    static Capabilities detect(const DeviceSettings& settings);
    static Capabilities detect(const DeviceSettings& settings, const Platform& platform);
};

}  // namespace rt
