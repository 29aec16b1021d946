// Costs of the display tree per frame: finding the pointer target, measuring bounds and
// advancing playing clips in a scene about the size of a busy level.
#include <benchmark/benchmark.h>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/input/PointerTarget.h"

namespace {

// `count` buttons in a grid, each a sprite with a rounded shape and a circle badge.
std::shared_ptr<rt::Stage> scene(int count) {
    auto stage = rt::Stage::create(512, 375);
    for (int i = 0; i < count; ++i) {
        auto button = rt::Sprite::create();
        auto body = rt::Shape::create();
        body->graphics().beginFill(0x3366FF);
        body->graphics().drawRoundRect(0, 0, 30, 20, 6);
        auto badge = rt::Shape::create();
        badge->graphics().beginFill(0xFF0000);
        badge->graphics().drawCircle(25, 5, 4);
        button->addChild(body);
        button->addChild(badge);
        button->setX((i % 16) * 32);
        button->setY((i / 16) % 18 * 21);
        button->setRotation(i % 7);
        stage->addChild(button);
    }
    return stage;
}

void PointerTargetSearch(benchmark::State& state) {
    auto stage = scene(int(state.range(0)));
    double x = 0;
    for (auto _ : state) {
        x = x > 500 ? 3 : x + 7.3;
        benchmark::DoNotOptimize(rt::pointerTarget(*stage, {x, x * 0.7}));
    }
}
BENCHMARK(PointerTargetSearch)->Arg(100)->Arg(1000);

void StageBounds(benchmark::State& state) {
    auto stage = scene(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(stage->getBounds(nullptr));
}
BENCHMARK(StageBounds)->Arg(100)->Arg(1000);

void PlayingClips(benchmark::State& state) {
    auto timeline = std::make_shared<rt::Timeline>();
    timeline->frames.resize(24);
    for (int f = 0; f < 24; ++f) {
        rt::ChildPlacement p;
        p.name = "dot";
        p.symbol = "Dot";
        p.make = [] { return rt::Shape::create(); };
        p.matrix = rt::Matrix::translation(f, 0);
        timeline->frames[f].placements.push_back(p);
    }
    std::vector<std::shared_ptr<rt::MovieClip>> clips;
    for (int i = 0; i < state.range(0); ++i) clips.push_back(rt::MovieClip::create(timeline));
    for (auto _ : state)
        for (auto& c : clips) c->advanceTimeline();
}
BENCHMARK(PlayingClips)->Arg(500);

}  // namespace

BENCHMARK_MAIN();
