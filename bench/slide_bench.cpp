// Goal: pages slide at 60 frames a second on a 1024 x 750 screen even when they are busy: a frame
// of a push or pop between two pages of 2,000 vector shapes each, snapshots taken included, costs
// under 4 ms (a frame lasts 16.7 ms), and less than the same slide with the entering page live.
// A slide with snapshots draws one still bitmap per page however much the page holds; a live page
// pays for every shape on every frame. Each iteration is one push and one pop: 60 rendered frames
// (items_per_second is frames a second).
#include <benchmark/benchmark.h>

#include <memory>

#include "runtime/core/Scheduler.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/render/StageRenderer.h"
#include "src/game/uistack/PushUIBySliding.h"
#include "src/game/uistack/UIStackBase.h"
#include "src/layout/GameInfo.h"

namespace {

constexpr int SCREEN_W = 1024, SCREEN_H = 750;

std::shared_ptr<rt::Sprite> busyScreen(int shapes, std::uint32_t color) {
    auto screen = rt::Sprite::create();
    screen->graphics().beginFill(color);
    screen->graphics().drawRect(0, 0, 512, 375);
    for (int i = 0; i < shapes; ++i) {
        auto s = rt::Shape::create();
        s->graphics().beginFill(0x101010 * (i % 15));
        s->graphics().drawCircle(0, 0, 4 + i % 7);
        s->setX(i * 37 % 512);
        s->setY(i * 53 % 375);
        screen->addChild(s);
    }
    return screen;
}

void renderFrames(rt::StageRenderer& renderer, int frames) {
    for (int i = 0; i < frames; ++i) {
        rt::Scheduler::instance().advanceFrames(1);
        renderer.render();
    }
}

void BM_PushAndPop(benchmark::State& state) {
    const int shapes = static_cast<int>(state.range(0));
    const bool snapshots = state.range(1) != 0;
    auto stage = rt::Stage::create(512, 375);
    kit::DeviceFacts facts;
    facts.osString = "Android";
    facts.fullScreenWidth = SCREEN_W;
    facts.fullScreenHeight = SCREEN_H;
    kit::GameInfo::init(stage, 512, 375, false, facts);
    rt::StageRenderer renderer(stage, SCREEN_W, SCREEN_H);
    auto root = rt::Sprite::create();
    stage->addChild(root);
    auto stack = std::make_shared<kit::UIStackBase>(root);
    stack->push(kit::PushUIBySliding::create(busyScreen(shapes, 0xFFCC00)));
    auto top = kit::PushUIBySliding::create(busyScreen(shapes, 0x33AAFF), snapshots);
    renderer.render();

    for (auto _ : state) {
        stack->push(top);
        renderFrames(renderer, 30);
        stack->pop();
        renderFrames(renderer, 30);
    }
    state.SetItemsProcessed(state.iterations() * 60);
    state.SetLabel(snapshots ? "snapshots" : "enters live");
}
BENCHMARK(BM_PushAndPop)->ArgsProduct({{0, 2000}, {1, 0}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
