// The real game's screens frame by frame, at 1024 x 768 and 2048 x 1536, each case beside the same
// case on the naive path (StageRenderer::setShortcuts(false): every frame repainted whole, every
// path painted afresh) in the same run. A frame is what the main loop does: timers, frame events,
// tweens, the repaint, and the upload and present of what changed on the offscreen driver.
//
// Targets at 2048 x 1536: an unchanged frame at most 0.05 ms; a slide frame at most 3 ms; the
// idle title screen at most 2 % of a core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/support/RealGame.h"

namespace {

using benchsupport::RealGame;

void frameCounters(benchmark::State& state, RealGame& game, long presentsBefore, long uploadedBefore) {
    const double frames = double(state.iterations());
    state.counters["presents_per_frame"] = double(game.window().presents() - presentsBefore) / frames;
    state.counters["uploaded_px_per_frame"] = double(game.window().uploadedPixels() - uploadedBefore) / frames;
}

// Frames of a screen where the program runs on its own; `setUp` brings the game there.
template <class SetUp>
void screenFrames(benchmark::State& state, SetUp setUp) {
    RealGame game(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    setUp(game);
    const long presents = game.window().presents(), uploaded = game.window().uploadedPixels();
    for (auto _ : state) state.SetIterationTime(game.timedFrame() / 1000);
    frameCounters(state, game, presents, uploaded);
    state.SetLabel(state.range(2) ? "shortcuts" : "naive");
}

// Before the ready signal nothing on the title screen moves.
void BM_TitleUnchanged(benchmark::State& state) {
    screenFrames(state, [](RealGame& g) { g.run(500); });
}

// After it the start button breathes.
void BM_TitleBreathing(benchmark::State& state) {
    screenFrames(state, [](RealGame& g) { g.run(kit::GameMainBase::READY_FALLBACK_MS + 500); });
}

void BM_LevelSelect(benchmark::State& state) {
    screenFrames(state, [](RealGame& g) {
        g.toLevelSelect();
        g.run(1000);
    });
}

// A push from the title to the level select and the pop back: every frame of both slides.
void BM_SlideFrame(benchmark::State& state) {
    RealGame game(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    game.run(kit::GameMainBase::READY_FALLBACK_MS + 500);
    double first = 0, slowest = 0;
    int slides = 0;
    for (auto _ : state) {
        const bool push = slides % 2 == 0;
        game.pointer().clickOn(push ? "start_mc" : "home_mc");
        double total = 0;
        for (int i = 0; i < 30; ++i) {
            const double ms = game.timedFrame();
            if (i == 0) first += ms;
            else slowest = std::max(slowest, ms);
            total += ms;
        }
        ++slides;
        state.SetIterationTime(total / 30 / 1000);
    }
    state.counters["first_frame_ms"] = first / slides;
    state.counters["slowest_later_frame_ms"] = slowest;
    state.SetLabel(state.range(2) ? "shortcuts" : "naive");
}

// The main loop's CPU time over 10 s of the idle (breathing) title screen, as a share of a core.
void BM_IdleTitleCpu(benchmark::State& state) {
    RealGame game(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    game.run(kit::GameMainBase::READY_FALLBACK_MS + 500);
    for (auto _ : state) {
        const double before = benchsupport::cpuMs();
        game.run(10000);
        const double spent = benchsupport::cpuMs() - before;
        state.SetIterationTime(spent / 1000);
        state.counters["core_percent"] = spent / 10000 * 100;
    }
    state.SetLabel(state.range(2) ? "shortcuts" : "naive");
}

BENCHMARK(BM_TitleUnchanged) REAL_SCREENS_BOTH_PATHS->MinTime(0.3);
BENCHMARK(BM_TitleBreathing) REAL_SCREENS_BOTH_PATHS->MinTime(0.3);
BENCHMARK(BM_LevelSelect) REAL_SCREENS_BOTH_PATHS->MinTime(0.3);
BENCHMARK(BM_SlideFrame) REAL_SCREENS_BOTH_PATHS->Iterations(6);
BENCHMARK(BM_IdleTitleCpu) REAL_SCREENS_BOTH_PATHS->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return benchsupport::runOffscreen(argc, argv); }
