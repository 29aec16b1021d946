/*
 * Gathers what the program reports about its system: name, screen size, density and language.
 * Values are laid down in layers, each overwriting the one before: first the desktop density and
 * window size, then on mobile platforms the measured screen, and last whatever the settings give
 * explicitly. A query that fails leaves the earlier value standing, so detection itself reports no
 * errors. Passing a platform in place of the detected one changes the system name and whether the
 * screen is measured.
 */
#include "runtime/system/Capabilities.h"

#include <SDL.h>

#include <sys/utsname.h>
#if defined(__ANDROID__)
#include <sys/system_properties.h>
#elif defined(__APPLE__)
#include <sys/sysctl.h>
#endif

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace rt {

namespace {

bool isMobile(std::string_view platform) { return platform == "Android" || platform == "iOS"; }

// A language is two or three letters; "C" and "POSIX" name no language at all.
bool isLanguage(const char* code) {
    // A null code becomes empty text, which the length test then refuses.
    std::string_view c = code ? code : "";
    return c.size() >= 2 && c.size() <= 3 &&
           std::all_of(c.begin(), c.end(), [](char ch) { return std::islower(static_cast<unsigned char>(ch)); });
}

std::string preferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string code = "en";
    // Only the first locale, the most preferred, is considered. Language "de" with country "AT"
    // gives "de-AT", without a country just "de"; an unusable first entry leaves "en".
    if (locales && isLanguage(locales[0].language)) {
        code = locales[0].language;
        if (locales[0].country) code += std::string("-") + locales[0].country;
    }
    // SDL hands out the whole list as one allocation, so one free releases the strings too. They
    // are copied into code before this.
    SDL_free(locales);
    return code;
}

// The system's own release ("13", "17.2"), where it tells it.
std::string systemRelease() {
#if defined(__ANDROID__)
    char release[PROP_VALUE_MAX] = {};
    if (__system_property_get("ro.build.version.release", release) > 0) return release;
#elif defined(__APPLE__)
    char release[32] = {};
    std::size_t size = sizeof release;
    if (sysctlbyname("kern.osproductversion", release, &size, nullptr, 0) == 0) return release;
#endif
    return {};
}

// A simulator runs on the desktop's processor and names the device it stands for apart.
std::string machine() {
#if defined(__APPLE__)
    if (const char* simulated = std::getenv("SIMULATOR_MODEL_IDENTIFIER")) return simulated;
#endif
    utsname names{};
    return ::uname(&names) == 0 ? names.machine : "";
}

// An empty part adds no space, so an unknown release or machine leaves no gap in the text.
std::string joined(std::string text, const std::string& part) { return part.empty() ? text : text + " " + part; }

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

Capabilities::Platform Capabilities::thisPlatform() { return {SDL_GetPlatform(), systemRelease(), machine()}; }

std::string Capabilities::osString(const Platform& platform) {
    // Release "17.2" and machine "iPhone14,5" give "iPhone OS 17.2 iPhone14,5".
    if (platform.name == "iOS") return joined(joined("iPhone OS", platform.release), platform.machine);
    if (platform.name == "Android") return joined("Linux Android", platform.release);
    return platform.name;
}

Capabilities Capabilities::detect(const DeviceSettings& settings) { return detect(settings, thisPlatform()); }

Capabilities Capabilities::detect(const DeviceSettings& settings, const Platform& platform) {
    Capabilities c;
    c.os = osString(platform);
    c.screenDPI = DESKTOP_DPI;
    c.screenResolutionX = settings.windowWidth;
    c.screenResolutionY = settings.windowHeight;
    if (isMobile(platform.name)) measureDevice(c);
    c.language = preferredLanguage();

    // The overrides must come after the measuring, or a measured screen would replace them. Each
    // is applied on its own, so setting only the width keeps the detected height.
    if (settings.os) c.os = *settings.os;
    if (settings.dpi) c.screenDPI = *settings.dpi;
    if (settings.screenWidth) c.screenResolutionX = *settings.screenWidth;
    if (settings.screenHeight) c.screenResolutionY = *settings.screenHeight;
    if (settings.language) c.language = *settings.language;
    return c;
}

}  // namespace rt
