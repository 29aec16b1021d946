// Goals at 1024 x 768: a frame where one small object moved under 2 ms, a frame where nothing
// changed under 0.1 ms, a full redraw under 8 ms. The scene: 200 vector shapes in 20 groups on the
// 512 x 375 design stage, stretched to the screen; also at 2048 x 1536 and a design-size snapshot.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/render/StageRenderer.h"

namespace {

// The renderer is created once the display tree is full, and the constructor draws one frame, so
// the first paint stays out of the timed loops.
struct Scene {
    std::shared_ptr<rt::Stage> stage = rt::Stage::create(512, 375);
    std::shared_ptr<rt::Shape> small;
    std::unique_ptr<rt::StageRenderer> renderer;

    explicit Scene(int screenW, int screenH) {
        for (int g = 0; g < 20; ++g) {
            auto group = rt::Sprite::create();
            // Groups fill five columns and four rows on the design stage: group 7 lands at x = 2 *
            // 100 + 10 = 210, y = 1 * 90 + 10 = 100.
            group->setX((g % 5) * 100 + 10);
            group->setY((g / 5) * 90 + 10);
            // True for groups 3, 10 and 17.
            if (g % 7 == 3) group->setAlpha(0.8);
            for (int i = 0; i < 10; ++i) group->addChild(shape(g * 10 + i));
            stage->addChild(group);
        }
        // This is shape 73, an unrotated circle in an opaque group. Both casts are unchecked: they
        // rely on the loop above adding only sprites to the stage and only shapes to the groups.
        small = std::static_pointer_cast<rt::Shape>(std::static_pointer_cast<rt::Sprite>(stage->getChildAt(7))->getChildAt(3));
        renderer = std::make_unique<rt::StageRenderer>(stage, screenW, screenH);
        renderer->render();
    }

    static std::shared_ptr<rt::Shape> shape(int n) {
        auto s = rt::Shape::create();
        auto& g = s->graphics();
        // The products are taken before the xor: shape 73 gets 0x810180 ^ 0x00A0F0 = 0x81A170.
        const std::uint32_t colour = 0x204060u * (n % 5 + 1) ^ 0x00A0F0u * (n % 3);
        g.lineStyle(2, 0x202020);
        g.beginFill(colour, 1);
        switch (n % 3) {
            case 0: g.drawRect(0, 0, 30, 20); break;
            case 1: g.drawCircle(12, 12, 12); break;
            default: g.drawRoundRect(0, 0, 34, 24, 10, 10); break;
        }
        g.endFill();
        s->setX((n % 4) * 18);
        // n % 10 is the place within the group: places 0 to 3, 4 to 7 and 8 to 9 give rows at y =
        // 0, 22 and 44.
        s->setY((n % 10 / 4) * 22);
        s->setRotation(n % 6 == 5 ? 20 : 0);
        return s;
    }

    // Each call has to change x, or there would be no move to measure. The shape starts at x = 18,
    // so the first call takes it to 0 and later ones switch between 3 and 0.
    void moveSmall() { small->setX(small->x() == 0 ? 3 : 0); }
};

void BM_FullRedraw(benchmark::State& state) {
    Scene scene(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        scene.renderer->invalidateAll();
        scene.renderer->render();
    }
}

// Every path painted afresh, nothing cached: what a full redraw costs without the raster cache.
void BM_FullRedrawUncached(benchmark::State& state) {
    Scene scene(int(state.range(0)), int(state.range(1)));
    // With shortcuts off each render repaints the whole frame, so the loop needs no invalidateAll.
    scene.renderer->setShortcuts(false);
    for (auto _ : state) scene.renderer->render();
}

void BM_OneSmallObjectMoved(benchmark::State& state) {
    Scene scene(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        scene.moveSmall();
        scene.renderer->render();
    }
}

void BM_NothingChanged(benchmark::State& state) {
    Scene scene(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(scene.renderer->render());
}

void BM_DesignStageSnapshot(benchmark::State& state) {
    Scene scene(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        // A new bitmap is made on each pass, so its creation is timed too. Its size stays the same
        // whichever screen the case asks for.
        rt::BitmapData snapshot(512, 375, true, 0);
        snapshot.draw(*scene.stage);
        benchmark::DoNotOptimize(snapshot.data());
    }
}

#define SCREENS ->Args({1024, 768})->Args({2048, 1536})->Unit(benchmark::kMillisecond)
BENCHMARK(BM_FullRedraw) SCREENS;
BENCHMARK(BM_FullRedrawUncached) SCREENS;
BENCHMARK(BM_OneSmallObjectMoved) SCREENS;
BENCHMARK(BM_NothingChanged) SCREENS;
BENCHMARK(BM_DesignStageSnapshot) SCREENS;

// Mean wall time of one call, the loop's own small overhead included.
template <class F>
double averageMs(F&& frame, int count = 100) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) frame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / count;
}

void printRatios() {
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{2048, 1536}}) {
        Scene scene(w, h);
        const double full = averageMs([&] { scene.renderer->invalidateAll(), scene.renderer->render(); });
        const double one = averageMs([&] { scene.moveSmall(), scene.renderer->render(); });
        std::printf("%dx%d: one small object moved / full redraw = %.3f (%.3f ms / %.3f ms)\n", w, h, one / full,
                    one, full);
    }
}

}  // namespace

// An unknown flag ends the program with 1 before anything is timed. The ratios are measured apart
// from the registered benchmarks, so a benchmark filter does not leave them out.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printRatios();
    return 0;
}
