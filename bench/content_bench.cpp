// Goals: loading a content file with a 200-symbol library, building its root and unloading it
// takes under 20 ms, and 100 such cycles grow the resident memory by less than 1 MB.
#include <benchmark/benchmark.h>

#include "bench/support/ResidentMemory.h"
#include "runtime/content/ContentLoader.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Stage.h"

namespace {

constexpr double CYCLE_GOAL_MS = 20;
constexpr long GROWTH_GOAL_KB = 1024;

// One load, show, leave and unload, up to the unmapping of the file. False when it failed to load.
bool cycle(rt::Stage& stage) {
    auto& clock = rt::Scheduler::instance();
    rt::ContentLoader loader;
    loader.load("swfs/Bench_200");
    clock.advance(0);
    auto root = loader.content();
    if (!root) return false;
    stage.addChild(root);
    stage.removeChild(root);
    root.reset();
    loader.unload();
    clock.advance(0);
    clock.advanceFrames(1);
    return true;
}

void BM_LoadBuildUnload(benchmark::State& state) {
    auto stage = rt::Stage::create(512, 375);
    for (auto _ : state)
        if (!cycle(*stage)) return state.SkipWithError("swfs/Bench_200 did not load");
    state.counters["goal_ms"] = CYCLE_GOAL_MS;
}
BENCHMARK(BM_LoadBuildUnload)->Unit(benchmark::kMillisecond);

// Resident growth over 100 cycles after a few to warm the allocator and the caches. Under
// AddressSanitizer freed memory waits in quarantine, so the figure only means something in a
// build without it.
void BM_ResidentGrowthOver100Cycles(benchmark::State& state) {
    auto stage = rt::Stage::create(512, 375);
    for (auto _ : state) {
        for (int i = 0; i < 5; ++i) cycle(*stage);
        long before = benchsupport::residentKb();
        for (int i = 0; i < 100; ++i)
            if (!cycle(*stage)) return state.SkipWithError("swfs/Bench_200 did not load");
        state.counters["growth_kB"] = static_cast<double>(benchsupport::residentKb() - before);
    }
    state.counters["goal_kB"] = GROWTH_GOAL_KB;
}
BENCHMARK(BM_ResidentGrowthOver100Cycles)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
