// Goal: stepping 10,000 concurrent tweens takes under 1 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/core/Animatable.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Trackable.h"
#include "runtime/tween/Tween.h"

namespace {

struct Dot : rt::Animatable, rt::Trackable {
    double x = 0, y = 0;
    std::optional<double> getNumber(std::string_view name) const override {
        if (name == "x") return x;
        if (name == "y") return y;
        return std::nullopt;
    }
    bool setNumber(std::string_view name, double value) override {
        if (name == "x") x = value;
        else if (name == "y") y = value;
        else return false;
        return true;
    }
};

std::vector<std::shared_ptr<Dot>> makeDots(int n) {
    std::vector<std::shared_ptr<Dot>> dots;
    for (int i = 0; i < n; ++i) dots.push_back(std::make_shared<Dot>());
    return dots;
}

void clear(const std::vector<std::shared_ptr<Dot>>& dots) {
    for (const auto& d : dots) rt::Tween::killTweensOf(d.get());
    rt::Scheduler::instance().advanceFrames(1);
}

// One frame of many running tweens, each on its own object, two properties each.
void BM_StepConcurrentTweens(benchmark::State& state) {
    auto dots = makeDots(static_cast<int>(state.range(0)));
    for (const auto& d : dots) rt::Tween::to(d, 1.0, {{"x", 100.0}, {"y", 50.0}}, {.repeat = -1});
    auto& scheduler = rt::Scheduler::instance();
    scheduler.advanceFrames(1);
    for (auto _ : state) scheduler.advanceFrames(1);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    clear(dots);
}
BENCHMARK(BM_StepConcurrentTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Every object gets a new tween each frame that takes its properties over from the running one.
void BM_StartAndTakeOverTweens(benchmark::State& state) {
    auto dots = makeDots(static_cast<int>(state.range(0)));
    auto& scheduler = rt::Scheduler::instance();
    double target = 0;
    for (auto _ : state) {
        target += 1;
        for (const auto& d : dots) rt::Tween::to(d, 0.5, {{"x", target}});
        scheduler.advanceFrames(1);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    clear(dots);
}
BENCHMARK(BM_StartAndTakeOverTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
