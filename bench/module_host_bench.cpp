// Goal: entering and leaving a level 50 times (its file loaded behind the loading screen and
// unloaded after the slide), and 50 steps to the next level between two files, each grow the
// resident memory by less than 1 MB.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "LevelFixture.h"
#include "bench/support/ResidentMemory.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Stage.h"
#include "src/game/MainBase.h"
#include "src/layout/GameInfo.h"

namespace {

constexpr long GROWTH_GOAL_KB = 1024;
constexpr int CYCLES = 50;
constexpr int WARM_UP = 3;

class BenchHost : public kit::MainBase {
public:
    using MainBase::addLevel;
};

// A host over a level-select page with `count` levels, the two fixture files taking turns.
struct Game {
    explicit Game(int count) {
        kit::DeviceFacts facts;
        facts.osString = "Android 14";
        facts.fullScreenWidth = 1024;
        facts.fullScreenHeight = 750;
        kit::GameInfo::init(stage, 512, 375, false, facts);
        stage->addChild(host);
        host->push(rt::Sprite::create());
        for (int i = 1; i <= count; ++i)
            host->addLevel(std::make_shared<kit::LevelModule>("level" + std::to_string(i),
                                                              i % 2 ? "HostLevel_A" : "HostLevel_B"));
    }
    ~Game() { stage->removeChildren(); }

    // The loading delay, the loader's report, the slide and the unmapping of what was left.
    static void settle() {
        auto& clock = rt::Scheduler::instance();
        clock.advance(kit::LoaderModule::LOAD_DELAY_MS);
        clock.advance(0);
        clock.advanceFrames(30);
    }
    void enterAndLeave() {
        host->enterLevel("level1");
        settle();
        levelfixture::command("LevelA", levelfixture::QUIT);
        settle();
    }
    bool next() {
        std::string playing = host->currentLevel()->content() ? host->currentLevel()->content()->moduleID().value() : "";
        if (playing.empty()) return false;
        levelfixture::command(playing, levelfixture::NEXT);
        settle();
        return true;
    }

    std::shared_ptr<rt::Stage> stage = rt::Stage::create(512, 375);
    std::shared_ptr<BenchHost> host = std::make_shared<BenchHost>();
};

// Under AddressSanitizer freed memory waits in quarantine, so the figures only mean something in
// a build without it.
void BM_ResidentGrowthOver50EnterLeaveCycles(benchmark::State& state) {
    Game game(1);
    for (auto _ : state) {
        for (int i = 0; i < WARM_UP; ++i) game.enterAndLeave();
        long before = benchsupport::residentKb();
        for (int i = 0; i < CYCLES; ++i) game.enterAndLeave();
        state.counters["growth_kB"] = static_cast<double>(benchsupport::residentKb() - before);
    }
    state.counters["goal_kB"] = GROWTH_GOAL_KB;
}
BENCHMARK(BM_ResidentGrowthOver50EnterLeaveCycles)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ResidentGrowthOver50NextLevelSteps(benchmark::State& state) {
    Game game(WARM_UP + CYCLES + 1);
    game.host->enterLevel("level1");
    Game::settle();
    for (auto _ : state) {
        for (int i = 0; i < WARM_UP; ++i) game.next();
        long before = benchsupport::residentKb();
        for (int i = 0; i < CYCLES; ++i)
            if (!game.next()) return state.SkipWithError("a level did not arrive");
        state.counters["growth_kB"] = static_cast<double>(benchsupport::residentKb() - before);
    }
    state.counters["goal_kB"] = GROWTH_GOAL_KB;
}
BENCHMARK(BM_ResidentGrowthOver50NextLevelSteps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
