#pragma once
// Settings from a JSON file, for the desktop build to stand in for a given device or to keep its
// data elsewhere without flags:
//   {"appId": "com.lumivo.care", "appName": "Care Kit", "dataDir": "data",
//    "descriptorFile": "application.xml", "picturesDir": "shots",
//    "device": {"os": "iPhone OS 9.3 iPad4,1", "dpi": 264, "screenWidth": 2048,
//               "screenHeight": 1536, "language": "zh-CN"},
//    "maxPictureBytes": 8388608, "pictureTimeoutMs": 20000,
//    "opener": "xdg-open", "openableSchemes": ["http", "https", "market"]}
// Every field is optional; relative paths are taken from the file's folder.
#include <filesystem>

#include "runtime/system/SystemSettings.h"

namespace rt {

class SystemSettingsFile {
public:
    // Overwrites the fields the file names. Throws std::invalid_argument naming the file and
    // the problem (unreadable, malformed JSON with its position, an unknown field, a wrong type).
    static void apply(const std::filesystem::path& file, SystemSettings& settings);
};

}  // namespace rt
