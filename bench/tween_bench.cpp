// Goal: stepping 10,000 concurrent tweens takes under 1 ms a frame; on shapes of a drawn stage
// at most 0.5 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/ThreadCpu.h"
#include "runtime/core/Animatable.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Trackable.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/StageRenderer.h"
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


// 10,000 tweens on shapes of a stage that is drawn every frame at 2048 x 1536, two properties
// each, in CPU time: the frame's tween phase (every set tells the stage's renderer), then the frame with its
// repaint. Goal: the tween phase at most 0.5 ms. Beside it the naive path of the renderer
// (setShortcuts(false)), whose repaint differs; the tween phase is the same.
void BM_TweensOnDrawnShapes(benchmark::State& state) {
    auto stage = rt::Stage::create(512, 375);
    rt::StageRenderer renderer(stage, 2048, 1536);
    renderer.setShortcuts(state.range(1) != 0);
    std::vector<std::shared_ptr<rt::Shape>> shapes;
    for (int i = 0; i < state.range(0); ++i) {
        auto s = rt::Shape::create();
        s->graphics().beginFill(0x204060u * (i % 5 + 1));
        s->graphics().drawCircle(0, 0, 2 + i % 3);
        s->setX(i % 500);
        s->setY(i / 500 * 18 % 370);
        stage->addChild(s);
        shapes.push_back(s);
        rt::Tween::to(s, 1.0 + (i % 7) * 0.1, {{"x", double((i * 37) % 500)}, {"y", double((i * 53) % 370)}},
                      {.repeat = -1});
    }
    auto& scheduler = rt::Scheduler::instance();
    scheduler.advanceFrames(1);
    renderer.render();
    const bool withRepaint = state.range(2) != 0;
    for (auto _ : state) {
        const double start = benchsupport::threadCpuMs();
        scheduler.advanceFrames(1);
        const double stepped = benchsupport::threadCpuMs();
        renderer.render();
        const double end = withRepaint ? benchsupport::threadCpuMs() : stepped;
        state.SetIterationTime((end - start) / 1000);
    }
    for (const auto& s : shapes) rt::Tween::killTweensOf(s.get());
    scheduler.advanceFrames(1);
    state.SetLabel(std::string(state.range(1) ? "shortcuts" : "naive") + (withRepaint ? ", tween phase and repaint" : ", tween phase"));
}
BENCHMARK(BM_TweensOnDrawnShapes)
    ->ArgNames({"tweens", "shortcuts", "repaint"})
    ->ArgsProduct({{10000}, {1, 0}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
