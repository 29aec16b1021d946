// The real game's levels as the player reaches them, at 1024 x 768 and 2048 x 1536, each case
// beside the same case on the naive path (StageRenderer::setShortcuts(false)) in the same run:
//  - the first screen of every level: the frame in which it arrives (load and build included),
//    and a repaint of the whole screen with empty caches (cold) and filled ones (warm), on the
//    first visit and the second; the raster cache's bytes with the level open;
//  - the toy-sorting level: a toy dragged across the scene, and the press that brings a toy to
//    the front of the scene.
// Every frame counts the main loop's upload and present on the offscreen driver.
//
// Targets at 2048 x 1536: a level's first frame cold at most 15 ms; a press that reorders a scene
// at most 2 ms; a tool dragged at most 1 ms a frame; the raster cache at most 32 MB.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/support/RealGame.h"
#include "tests/app/levels/BuiltLevels.h"

namespace {

using benchsupport::RealGame;

const char* pathName(benchmark::State& state) { return state.range(2) ? "shortcuts" : "naive"; }

// The slowest frame from the tap on the level's button until the level has started.
double enter(RealGame& game, int number) {
    game.pointer().clickOn(leveltour::levelButton(number));
    double slowest = 0;
    const double until = RealGame::clock().now() + leveltour::ENTERING_MS + 500;
    while (RealGame::clock().now() < until) slowest = std::max(slowest, game.timedFrame());
    return slowest;
}

void leave(RealGame& game) { game.tap("HomeBtn", leveltour::LEAVING_MS + 500); }

double wholeRepaintMs(RealGame& game, bool emptyCaches) {
    if (emptyCaches && game.renderer().shortcuts()) game.renderer().dropCaches();
    const double start = benchsupport::cpuMs();
    game.renderer().invalidateAll();
    game.renderer().render();
    game.frame();
    return benchsupport::cpuMs() - start;
}

void firstScreen(benchmark::State& state, int number) {
    for (auto _ : state) {
        RealGame game(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
        game.toLevelSelect();
        for (const char* visit : {"first", "second"}) {
            const std::string v = visit;
            state.counters["arrival_frame_ms_" + v] = enter(game, number);
            state.counters["repaint_cold_ms_" + v] = wholeRepaintMs(game, true);
            state.counters["repaint_warm_ms_" + v] = wholeRepaintMs(game, false);
            game.run(2000);
            state.counters["raster_cache_MB"] = double(game.renderer().rasterCacheBytes()) / (1 << 20);
            leave(game);
        }
        state.SetIterationTime(state.counters["repaint_cold_ms_first"] / 1000);
    }
    state.SetLabel(pathName(state));
}

// The toy-sorting level with a toy under the finger.
struct ToyLevel {
    explicit ToyLevel(benchmark::State& state)
        : game(int(state.range(0)), int(state.range(1)), state.range(2) != 0) {
        game.toLevelSelect();
        enter(game, leveltour::levelNumber("QK_002"));
        game.run(3000);
        auto layer = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(game.pointer().find("HomeBtn")->parent());
        for (const auto& child : layer->children())
            if (child->name() != "HomeBtn" && child->visible()) toy = child;
    }
    rt::Point toyCentre() const {
        const rt::Rectangle r = toy->getBounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    RealGame game;
    std::shared_ptr<rt::DisplayObject> toy;
};

void BM_ToyDragged(benchmark::State& state) {
    ToyLevel level(state);
    if (!level.toy) return state.SkipWithError("no toy in the toy-sorting level");
    rt::Point at = level.toyCentre();
    level.game.pointer().press(at.x, at.y);
    level.game.frame();
    int step = 0;
    for (auto _ : state) {
        at.x += (step++ / 20 % 2 ? -3 : 3);
        level.game.pointer().move(at.x, at.y);
        state.SetIterationTime(level.game.timedFrame() / 1000);
    }
    state.SetLabel(pathName(state));
}

// The press that takes a toy up brings it to the front of the scene: that frame is timed; the
// toy is then let go where it was and settles back.
void BM_PressReordersTheScene(benchmark::State& state) {
    ToyLevel level(state);
    if (!level.toy) return state.SkipWithError("no toy in the toy-sorting level");
    for (auto _ : state) {
        const rt::Point at = level.toyCentre();
        level.game.pointer().press(at.x, at.y);
        state.SetIterationTime(level.game.timedFrame() / 1000);
        level.game.pointer().release(at.x, at.y);
        level.game.run(600);
    }
    state.SetLabel(pathName(state));
}

BENCHMARK(BM_ToyDragged) REAL_SCREENS_BOTH_PATHS->MinTime(0.3);
BENCHMARK(BM_PressReordersTheScene) REAL_SCREENS_BOTH_PATHS->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::runOffscreen(argc, argv, [] {
        for (const auto& file : leveltour::builtLevels()) {
            const int number = leveltour::levelNumber(file);
            if (number == 0) continue;
            benchmark::RegisterBenchmark(("FirstScreen/" + file).c_str(),
                                         [number](benchmark::State& state) { firstScreen(state, number); })
                REAL_SCREENS_BOTH_PATHS->Iterations(1);
        }
    });
}
