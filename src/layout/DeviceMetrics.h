#pragma once
// The measured device: platform, app descriptor fields, screen size, stretch of the design stage,
// physical size and density factor. A default-made value is the state before measuring: numbers
// without a value are NaN, texts are empty optionals, factors are 1.
#include <limits>
#include <optional>
#include <string>

#include "src/layout/DeviceFacts.h"

namespace kit {

struct DeviceMetrics {
    static constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
    // Screens with a longer diagonal than this, in inches, are tablets.
    static constexpr double PAD_DIAGONAL_INCHES = 6.8;
    static constexpr double PAD_SCALE_FACTOR = 1.3;

    bool isPC = false;
    bool isiOS = false;
    std::optional<std::string> appPackageID;
    std::optional<std::string> appAspectRatio;
    std::optional<std::string> appVersion;
    double stageOriginalWidth = NONE;
    double stageOriginalHeight = NONE;
    double screenWidth = NONE;
    double screenHeight = NONE;
    double stageScaleX = 1;
    double stageScaleY = 1;
    double screenSizeInInch = NONE;
    bool isPad = false;
    double screenScaleFactor = 1;
    bool isCN = false;
    double dpiScaleFactor = 1;

    // Measures a device for a design stage of `designWidth` x `designHeight` units.
    static DeviceMetrics measure(const DeviceFacts& facts, double designWidth, double designHeight);

    // How many screen pixels one point takes.
    static double dpiScaleFactorFor(const std::string& osString, bool isiOS, double dpi);
};

}  // namespace kit
