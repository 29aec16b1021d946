// Entering and leaving each level of the build from the real game's level select, 100 times: the
// time of one cycle (tap on the level's button, loading screen, load, slide, a few seconds of play,
// Home, slide back, unload), the time of entering alone (the load of the content file: its code,
// pictures and sounds), the memory the level holds while it plays, and how much the resident
// memory grows over the hundred. Headless and without drawing, on the virtual clock, so the time
// is the game's own work.
//
// Under AddressSanitizer freed memory waits in quarantine; the figures mean something only in a
// release build.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/GameConfig.h"
#include "app/MainProgram.h"
#include "bench/support/ResidentMemory.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Stage.h"
#include "runtime/input/PointerDriver.h"
#include "src/data/IO.h"
#include "src/game/t/GameMainBase.h"
#include "tests/app/levels/BuiltLevels.h"
#include "tests/support/AppStorage.h"

namespace {

constexpr int CYCLES = 100;
constexpr int WARM_UP = 3;

// The game on a 1024 x 750 phone, every level finished so that every button is open, on the
// level select; the content files are those of the build's swfs/ beside the program.
struct Game {
    Game() {
        rt::SystemSettings settings;
        settings.dataDir = storage.dir() / "data";
        settings.opener = "/bin/true";
        settings.device.os = "Android 13";
        settings.device.dpi = 320;
        settings.device.screenWidth = 1024;
        settings.device.screenHeight = 750;
        rt::SystemServices::instance().configure(settings);
        startMainProgram(stage);
        for (std::size_t n = 1; n <= kit::GameConfig::LEVELS.size(); ++n)
            kit::IO::writeData("level" + std::to_string(n) + "_completed", true);
        clock.advance(kit::GameMainBase::READY_FALLBACK_MS);
        tap("start_mc", 1000);
    }
    ~Game() { stage->removeChildren(); }

    void tap(const std::string& name, double thenMs) {
        pointer.clickOn(name);
        clock.advance(thenMs);
    }
    struct Visit {
        bool cameAndWent = false;
        double enteringMs = 0;  // wall time of the entering step
        long heldKb = 0;        // resident memory in the level over that on the level select
    };
    Visit enterAndLeave(const std::string& button) {
        Visit visit;
        long outside = benchsupport::residentKb();
        auto start = std::chrono::steady_clock::now();
        tap(button, leveltour::ENTERING_MS);
        visit.enteringMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        visit.heldKb = benchsupport::residentKb() - outside;
        clock.advance(leveltour::PLAY_MS);
        if (!main()->currentLevel() || !main()->currentLevel()->content()) return visit;
        tap("HomeBtn", leveltour::LEAVING_MS);
        visit.cameAndWent = main()->currentLevel() == nullptr;
        return visit;
    }
    std::shared_ptr<kit::GameMainBase> main() const {
        return std::dynamic_pointer_cast<kit::GameMainBase>(stage->getChildAt(0));
    }

    AppStorage storage{"level-cycle-bench"};
    std::shared_ptr<rt::Stage> stage = rt::Stage::create(512, 375);
    rt::PointerDriver pointer{stage};
    rt::Scheduler& clock = rt::Scheduler::instance();
};

void enterAndLeave(benchmark::State& state, Game& game, const std::string& button) {
    for (auto _ : state) {
        for (int i = 0; i < WARM_UP; ++i)
            if (!game.enterAndLeave(button).cameAndWent) return state.SkipWithError("the level did not come and go");
        long before = benchsupport::residentKb();
        double entering = 0, held = 0;
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < CYCLES; ++i) {
            Game::Visit visit = game.enterAndLeave(button);
            if (!visit.cameAndWent) return state.SkipWithError("the level did not come and go");
            entering += visit.enteringMs;
            held += static_cast<double>(visit.heldKb);
        }
        std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        state.counters["cycle_ms"] = spent.count() / CYCLES;
        state.counters["load_ms"] = entering / CYCLES;
        state.counters["held_kB"] = held / CYCLES;
        state.counters["growth_kB"] = static_cast<double>(benchsupport::residentKb() - before);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Game game;
    for (const auto& file : leveltour::builtLevels()) {
        int number = leveltour::levelNumber(file);
        if (number == 0) continue;
        std::string button = leveltour::levelButton(number);
        benchmark::RegisterBenchmark(("EnterAndLeave100/" + file).c_str(),
                                     [&game, button](benchmark::State& state) { enterAndLeave(state, game, button); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
