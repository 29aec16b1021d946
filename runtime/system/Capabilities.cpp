#include "runtime/system/Capabilities.h"

#include <SDL.h>

#if defined(__ANDROID__)
#include <sys/system_properties.h>
#endif

#include <algorithm>
#include <cctype>
#include <string_view>

namespace rt {

namespace {

bool isMobile(std::string_view platform) { return platform == "Android" || platform == "iOS"; }

// A language is two or three letters; "C" and "POSIX" name no language at all.
bool isLanguage(const char* code) {
    std::string_view c = code ? code : "";
    return c.size() >= 2 && c.size() <= 3 &&
           std::all_of(c.begin(), c.end(), [](char ch) { return std::islower(static_cast<unsigned char>(ch)); });
}

std::string preferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string code = "en";
    if (locales && isLanguage(locales[0].language)) {
        code = locales[0].language;
        if (locales[0].country) code += std::string("-") + locales[0].country;
    }
    SDL_free(locales);
    return code;
}

// The Android release ("13"), where the system tells it.
std::string androidRelease() {
#if defined(__ANDROID__)
    char release[PROP_VALUE_MAX] = {};
    if (__system_property_get("ro.build.version.release", release) > 0) return release;
#endif
    return {};
}

std::string osOf(const std::string& platform) {
    if (platform != "Android") return platform;
    std::string release = androidRelease();
    return release.empty() ? "Linux Android" : "Linux Android " + release;
}

// A device's own screen; SDL knows it once its video is up.
void measureDevice(Capabilities& c) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        c.screenResolutionX = mode.w;
        c.screenResolutionY = mode.h;
    }
    float ddpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) c.screenDPI = ddpi;
}

}  // namespace

Capabilities Capabilities::detect(const DeviceSettings& settings) { return detect(settings, SDL_GetPlatform()); }

Capabilities Capabilities::detect(const DeviceSettings& settings, const std::string& platform) {
    Capabilities c;
    c.os = osOf(platform);
    c.screenDPI = DESKTOP_DPI;
    c.screenResolutionX = settings.windowWidth;
    c.screenResolutionY = settings.windowHeight;
    if (isMobile(platform)) measureDevice(c);
    c.language = preferredLanguage();

    if (settings.os) c.os = *settings.os;
    if (settings.dpi) c.screenDPI = *settings.dpi;
    if (settings.screenWidth) c.screenResolutionX = *settings.screenWidth;
    if (settings.screenHeight) c.screenResolutionY = *settings.screenHeight;
    if (settings.language) c.language = *settings.language;
    return c;
}

}  // namespace rt
