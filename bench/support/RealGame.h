#pragma once
// The real game for the screen benchmarks: the program started as the `game` executable starts
// it, every level open, on a screen of the given size, drawn by the stage renderer into an SDL
// window on the offscreen driver and shown by the main loop's own upload and present, frame by
// frame on the virtual clock. With shortcuts off the renderer takes the naive path: every frame
// repainted whole and every path painted afresh.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/GameConfig.h"
#include "bench/support/ThreadCpu.h"
#include "app/MainProgram.h"
#include "runtime/app/MainLoop.h"
#include "runtime/app/Window.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Stage.h"
#include "runtime/input/PointerDriver.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/system/SystemServices.h"
#include "src/data/IO.h"
#include "src/game/t/GameConfigBase_internal.h"
#include "src/game/t/GameMainBase.h"
#include "src/layout/GameInfo_internal.h"
#include "src/property/PropertyManager.h"
#include "tests/src/api/RecordingHost.h"
#include "tests/support/AppStorage.h"

// The arguments of every case: a phone's and a tablet's screen, each with the renderer's shortcuts
// on and off, timed by hand.
#define REAL_SCREENS_BOTH_PATHS                                                                           \
    ->ArgNames({"w", "h", "shortcuts"})                                                                   \
        ->ArgsProduct({{1024}, {768}, {1, 0}})                                                            \
        ->ArgsProduct({{2048}, {1536}, {1, 0}})                                                           \
        ->UseManualTime()                                                                                 \
        ->Unit(benchmark::kMillisecond)

namespace benchsupport {

// The game's one thread does the frame, upload and present included: its CPU time is the cost.
inline double cpuMs() { return threadCpuMs(); }

class RealGame {
public:
    RealGame(int screenWidth, int screenHeight, bool shortcuts)
        : window_("bench", screenWidth, screenHeight), renderer_(stage_, screenWidth, screenHeight),
          loop_(window_, renderer_, nullptr) {
        testing_host::freshRun();
        kit::GameInfo_internal::reset();
        rt::SystemSettings settings;
        settings.dataDir = storage_.dir() / "data";
        settings.opener = "/bin/true";
        settings.device.os = "Android 13";
        settings.device.dpi = 264;
        settings.device.screenWidth = screenWidth;
        settings.device.screenHeight = screenHeight;
        rt::SystemServices::instance().configure(settings);
        renderer_.setShortcuts(shortcuts);
        startMainProgram(stage_);
        for (std::size_t n = 1; n <= kit::GameConfig::LEVELS.size(); ++n)
            kit::IO::writeData("level" + std::to_string(n) + "_completed", true);
        frame();
    }
    ~RealGame() {
        stage_->removeChildren();
        clock().advanceFrames(2);
        kit::GameConfigBase_internal::setGameMain(nullptr);
        kit::PropertyManager::dispose();
        kit::GameInfo_internal::reset();
        testing_host::freshRun();
        rt::SystemServices::instance().configure({});
    }
    RealGame(const RealGame&) = delete;
    RealGame& operator=(const RealGame&) = delete;

    static rt::Scheduler& clock() { return rt::Scheduler::instance(); }

    // One frame as the main loop runs it: timers, frame events, tweens, the repaint, then the
    // upload and the present of what changed.
    void frame() {
        clock().advanceFrames(1);
        loop_.show();
    }
    // CPU milliseconds of one frame.
    double timedFrame() {
        const double start = cpuMs();
        frame();
        return cpuMs() - start;
    }
    // Frames until `ms` of the clock have passed.
    void run(double ms) {
        const double until = clock().now() + ms;
        while (clock().now() < until) frame();
    }
    // Taps a named object, then lets `thenMs` pass frame by frame.
    void tap(const std::string& name, double thenMs) {
        pointer_.clickOn(name);
        run(thenMs);
    }
    // From the title screen (once it is ready) to the level select.
    void toLevelSelect() {
        run(kit::GameMainBase::READY_FALLBACK_MS);
        tap("start_mc", 1000);
    }

    rt::Stage& stage() { return *stage_; }
    rt::PointerDriver& pointer() { return pointer_; }
    rt::StageRenderer& renderer() { return renderer_; }
    rt::Window& window() { return window_; }
    std::shared_ptr<kit::GameMainBase> main() const {
        return std::dynamic_pointer_cast<kit::GameMainBase>(stage_->getChildAt(0));
    }

private:
    AppStorage storage_{"screens-bench"};
    std::shared_ptr<rt::Stage> stage_ = rt::Stage::create(512, 375);
    rt::PointerDriver pointer_{stage_};
    rt::Window window_;
    rt::StageRenderer renderer_;
    rt::MainLoop loop_;
};

// Runs the benchmarks (after `registerMore` has added its own) on the offscreen video driver,
// without sound.
inline int runOffscreen(int argc, char** argv, const std::function<void()>& registerMore = {}) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    benchmark::Initialize(&argc, argv);
    if (registerMore) registerMore();
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchsupport
