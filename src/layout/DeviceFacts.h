#pragma once
// What the platform tells about the device the game runs on, read once when the game measures it.
#include <string>

namespace kit {

struct DeviceFacts {
    std::string osString;
    // Screen density in dots per inch (a desktop monitor's unless told otherwise).
    double dpi = 96;
    double fullScreenWidth = 0;
    double fullScreenHeight = 0;
    std::string language;
    // The app descriptor document as text; empty when there is none.
    std::string appDescriptor;
    // What the platform puts before app ids outside iOS.
    std::string packagePrefix;
};

}  // namespace kit
