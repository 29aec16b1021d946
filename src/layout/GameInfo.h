#pragma once
// The device as the game sees it, measured once by the first init() and fixed for the run: platform,
// app descriptor fields, screen size in pixels, how far the design stage is stretched on each axis,
// physical size and density factor. Before init() the texts are empty, the sizes NaN and the
// factors 1 (see DeviceMetrics).
//
// init() also makes the two callback registries offered to level code: one called every second,
// one every frame of the stage. They belong to the program and run for the rest of the run.
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/Stage.h"
#include "src/layout/DeviceFacts.h"
#include "src/layout/DeviceMetrics.h"
#include "src/manager/EnterFrameManager.h"
#include "src/manager/TimerManager.h"

namespace kit {

class GameInfo {
public:
    // Put before app ids by the platform outside iOS.
    static constexpr const char* PACKAGE_PREFIX = "air.";

    // Measures the device for a design stage of `width` x `height` units. Only the first call does
    // anything, whatever the later ones pass. A true `debug` wipes the persistent store.
    static void init(std::shared_ptr<rt::Stage> stage, int width, int height, bool debug = true);
    // The same with the device described by `facts` instead of the platform.
    static void init(std::shared_ptr<rt::Stage> stage, int width, int height, bool debug, const DeviceFacts& facts);
    // What the platform reports about this device.
    static DeviceFacts platformFacts();

    static std::shared_ptr<rt::Stage> stage();
    static const DeviceMetrics& metrics();

    static bool isPC() { return metrics().isPC; }
    static bool isiOS() { return metrics().isiOS; }
    static const std::optional<std::string>& appPackageID() { return metrics().appPackageID; }
    static const std::optional<std::string>& appAspectRatio() { return metrics().appAspectRatio; }
    static const std::optional<std::string>& appVersion() { return metrics().appVersion; }
    static double stageOriginalWidth() { return metrics().stageOriginalWidth; }
    static double stageOriginalHeight() { return metrics().stageOriginalHeight; }
    static double screenWidth() { return metrics().screenWidth; }
    static double screenHeight() { return metrics().screenHeight; }
    static double stageScaleX() { return metrics().stageScaleX; }
    static double stageScaleY() { return metrics().stageScaleY; }
    static double screenSizeInInch() { return metrics().screenSizeInInch; }
    static bool isPad() { return metrics().isPad; }
    static double screenScaleFactor() { return metrics().screenScaleFactor; }
    static bool isCN() { return metrics().isCN; }
    static double dpiScaleFactor() { return metrics().dpiScaleFactor; }
    static bool debug();

    // None before init().
    static const std::shared_ptr<TimerManager>& timerManager();
    static const std::shared_ptr<EnterFrameManager>& enterFrameManager();

private:
    friend class GameInfo_internal;
    struct State;
    static State& state();
};

}  // namespace kit
