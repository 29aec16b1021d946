// Loading and building each level content file of the build, as a level's holder does when the
// loading screen's second is over, on a 1024 x 768 and a 2048 x 1536 tablet: the file checked
// against the manifest and mapped, its symbol library opened, its root made and put on the stage,
// where the level builds its scene. Taking the level away and unmapping the file is not timed.
// Three ways, in the same run: "warm", the file loaded again (its library is opened from what was
// made of it the time before); "cold", the first load of the file; "naive", every load read and
// rendered anew (rt::SymbolLibrary::setShortcuts(false)).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "runtime/content/ContentLoader.h"
#include "runtime/content/SymbolLibrary.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Stage.h"
#include "src/layout/GameInfo.h"
#include "src/layout/GameInfo_internal.h"
#include "tests/app/levels/BuiltLevels.h"

namespace {

constexpr double GOAL_MS = 15;

struct Screen {
    int width, height;
};

void measure(const Screen& screen, const std::shared_ptr<rt::Stage>& stage) {
    kit::GameInfo_internal::reset();
    kit::DeviceFacts facts;
    facts.osString = "Android 14";
    facts.dpi = 264;
    facts.fullScreenWidth = screen.width;
    facts.fullScreenHeight = screen.height;
    kit::GameInfo::init(stage, 512, 375, false, facts);
}

// The milliseconds from the load to the level's scene on the stage; negative when it failed.
double loadAndBuild(const std::string& file, rt::Stage& stage) {
    auto& clock = rt::Scheduler::instance();
    rt::ContentLoader loader;
    auto start = std::chrono::steady_clock::now();
    loader.load("swfs/" + file);
    clock.advance(0);
    auto root = loader.content();
    if (root) stage.addChild(root);
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    if (!root) return -1;
    stage.removeChild(root);
    root.reset();
    loader.unload();
    clock.advance(0);
    clock.advanceFrames(1);
    return spent.count();
}

enum class Way { Warm, Cold, Naive };

void LoadAndBuild(benchmark::State& state, const std::string& file, Screen screen, Way way) {
    auto stage = rt::Stage::create(512, 375);
    measure(screen, stage);
    rt::SymbolLibrary::setShortcuts(way != Way::Naive);
    for (auto _ : state) {
        if (way == Way::Cold) {
            // Turning the shortcuts off forgets the libraries opened lately.
            rt::SymbolLibrary::setShortcuts(false);
            rt::SymbolLibrary::setShortcuts(true);
        }
        double ms = loadAndBuild(file, *stage);
        if (ms < 0) return state.SkipWithError((file + " did not load").c_str());
        state.SetIterationTime(ms / 1000);
    }
    rt::SymbolLibrary::setShortcuts(true);
    state.counters["goal_ms"] = GOAL_MS;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (Screen screen : {Screen{1024, 768}, Screen{2048, 1536}})
        for (const auto& file : leveltour::builtLevels())
            for (auto [way, title] : {std::pair{Way::Warm, "warm"}, {Way::Cold, "cold"}, {Way::Naive, "naive"}}) {
                std::string name = "LoadAndBuild/" + file + "/" + std::to_string(screen.width) + "x" +
                                   std::to_string(screen.height) + "/" + title;
                benchmark::RegisterBenchmark(name.c_str(), LoadAndBuild, file, screen, way)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
            }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
