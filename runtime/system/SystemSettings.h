#pragma once
// What the embedding program decides about the platform services: the `game` executable fills
// this from its flags and settings file, tests fill it by hand. Nothing here is built in.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// Device values that replace what the platform reports, so the desktop can stand in for a phone
// or a tablet. The window size is the full-screen size when none is set.
struct DeviceSettings {
    std::optional<std::string> os;
    std::optional<double> dpi;
    std::optional<int> screenWidth;
    std::optional<int> screenHeight;
    std::optional<std::string> language;
    int windowWidth = 0;
    int windowHeight = 0;
};

struct SystemSettings {
    // Names the storage folder ($XDG_DATA_HOME/<appId>/) and the album folder (<pictures>/<appName>/).
    std::string appId;
    std::string appName;
    // Replaces $XDG_DATA_HOME/<appId>/ as the storage folder.
    std::filesystem::path dataDir;
    // The app descriptor; empty means "application.xml" beside the executable.
    std::filesystem::path descriptorFile;
    // Replaces the user's pictures folder ($XDG_PICTURES_DIR, else ~/Pictures).
    std::filesystem::path picturesDir;
    DeviceSettings device;

    // Pictures by address.
    std::size_t maxPictureBytes = 8u << 20;
    double pictureTimeoutMs = 20000;

    // Opening an address: the desktop's opener gets the address as its one argument.
    std::string opener = "xdg-open";
    std::vector<std::string> openableSchemes = {"http", "https", "market", "itms-apps", "itms-appss"};
};

}  // namespace rt
