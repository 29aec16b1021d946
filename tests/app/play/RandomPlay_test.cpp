// The random player on every level the build makes, and on the title screen and the level select
// with every level behind them: a few seeds of a few hundred gestures, the invariants after each.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <sstream>

#include "runtime/core/Chance.h"
#include "tests/app/levels/BuiltLevels.h"
#include "tests/app/play/Invariants.h"
#include "tests/app/play/RandomPlay.h"
#include "tests/app/play/RandomPlayer.h"
#include "tests/app/ScriptedPlay.h"

namespace {


std::vector<randomplay::Run> runs() {
    std::vector<randomplay::Run> out;
    for (auto seed : randomplay::seeds()) {
        out.push_back({"", seed});
        for (const auto& file : leveltour::builtLevels()) out.push_back({file, seed});
    }
    return out;
}

std::string runName(const testing::TestParamInfo<randomplay::Run>& info) {
    return (info.param.file.empty() ? std::string("Screens") : info.param.file) + "_seed" +
           std::to_string(info.param.seed);
}

class RandomPlay : public gametest::ScriptedPlay, public testing::WithParamInterface<randomplay::Run> {
protected:
    void SetUp() override {
        ScriptedPlay::SetUp();
        settings.picturesDir = dir / "album";
        host.install();
        takePictures = false;
    }

    // The game started on its title screen, with the levels up to the one played open (all of them
    // for the screens' run) and their files in place.
    void startGame() {
        const randomplay::Run& run = GetParam();
        // The seed plays the game's chances too, so it replays the same customers and orders.
        rt::seedChance(run.seed);
        int open = run.file.empty() ? 9 : leveltour::levelNumber(run.file) - 1;
        // All of them: the popup's next may lead from the level played into the one after it.
        for (const auto& file : leveltour::builtLevels()) placeContent(file, file);
        start();
        for (int n = 1; n <= open; ++n) kit::IO::writeData("level" + std::to_string(n) + "_completed", true);
        harness.advance(1500);
    }

    std::vector<std::string> favourites() const {
        std::vector<std::string> names = {"HomeBtn", "home_mc", "replay_mc", "next_mc", "start_mc", "SavaBtn"};
        const std::string& file = GetParam().file;
        if (!file.empty()) names.push_back(leveltour::levelButton(leveltour::levelNumber(file)));
        for (int n = 1; file.empty() && n <= 9; ++n) names.push_back(leveltour::levelButton(n));
        return names;
    }

    // A level's run steers back into its level now and then; the gestures do the rest.
    std::string steer(randomplay::RandomPlayer& player, std::mt19937& dice) {
        const std::string& file = GetParam().file;
        int pages = game->uiStack()->length();
        bool toLevel = !file.empty() && pages == 2 && !game->currentLevel();
        if (pages == 1 && dice() % 3 == 0 && player.tapOn("start_mc")) return "tap start";
        std::string button = file.empty() ? "" : leveltour::levelButton(leveltour::levelNumber(file));
        if (toLevel && dice() % 2 == 0 && player.tapOn(button)) return "tap " + button;
        return player.step();
    }

    int entered = 0;  // level visits in the run

    // Plays the run; the first break fails it with the seed and the step. Gives the steps played.
    int play() {
        const randomplay::Run& run = GetParam();
        randomplay::Invariants invariants(*game, *stage, *backend, settings.picturesDir);
        randomplay::RandomPlayer player(harness, *stage, run.seed, favourites());
        std::mt19937 dice(run.seed ^ 0x9E3779B9u);
        std::vector<std::string> recent;
        for (int step = 1; step <= randomplay::steps(); ++step) {
            std::vector<std::string> breaks;
            try {
                recent.push_back(steer(player, dice));
            } catch (const std::exception& e) {
                recent.push_back(std::string("threw: ") + e.what());
                breaks.push_back("invariant 5: uncaught error: " + std::string(e.what()));
            }
            if (recent.size() > 8) recent.erase(recent.begin());
            if (breaks.empty()) breaks = invariants.afterStep(player.fingerUp());
            if (breaks.empty()) continue;
            ADD_FAILURE() << report(step, recent, breaks);
            entered = invariants.levelsEntered();
            return step;
        }
        entered = invariants.levelsEntered();
        return randomplay::steps();
    }

    // After the noise the level's script still finishes it: from where the noise left it for the
    // scripts that play from any state, from a fresh visit for those that play from the start.
    void finishAfterNoise() {
        const std::string& file = GetParam().file;
        auto script = scripts().find(file);
        if (script == scripts().end()) return;
        harness.advance(3000);
        bool fromAnyState = script->second.fromAnyState;
        if (fromAnyState && popupUp() && onGoal()) return;
        if (!fromAnyState || !onGoal()) leaveForTheLevelSelect();
        if (!onGoal()) enterGoal();
        ASSERT_TRUE(onGoal()) << "the level cannot be entered again after the noise";
        script->second.play(*this);
        EXPECT_TRUE(script->second.finished(*this))
            << "invariant 6: the script no longer finishes " << file << " after the noise";
    }

    bool onGoal() const {
        auto level = game->currentLevel();
        return level && level->content() && level->swfName().rfind(GetParam().file, 0) == 0;
    }
    void enterGoal() {
        if (game->uiStack()->length() == 1) tap("start_mc");
        tap(leveltour::levelButton(leveltour::levelNumber(GetParam().file)), 2000);
        harness.advance(1000);
    }

    struct Script {
        bool fromAnyState;
        std::function<void(RandomPlay&)> play;
        // Whether the level came to its end, or what stands in for it in a level without one.
        std::function<bool(RandomPlay&)> finished = [](RandomPlay& p) { return p.popupUp(); };
    };
    int served = 0;  // juice bar servings the script brought to their end
    static const std::map<std::string, Script>& scripts() {
        static const std::map<std::string, Script> known = {
            {"QK_002", {true, [](RandomPlay& p) { p.playUntilWellDone([&p] { return p.sortTray(); }, 6); }}},
            {"QK_003", {true, [](RandomPlay& p) { p.playUntilWellDone([&p] { return p.careRound(); }, 4); }}},
            {"QK_010", {true, [](RandomPlay& p) { p.playUntilWellDone([&p] { return p.careRound(); }, 4); }}},
            {"QK_004", {false, [](RandomPlay& p) {
                            p.chainedSteps();
                            p.tap("ChildMc", 1500);
                        }}},
            {"QK_005", {false, [](RandomPlay& p) {
                            p.stationsToTheThirdCard();
                            p.carry("Btn_2", "linkMc");
                            p.harness.advance(2000);
                        }}},
            {"QK_001", {true, [](RandomPlay& p) { p.catAndRoomFromAnyState(); }}},
            {"QK_006", {true, [](RandomPlay& p) {
                            p.dressAndPhotographFromAnyState("QK_006", TABS_DRESSING);
                        }}},
            {"QK_011", {true, [](RandomPlay& p) {
                            p.dressAndPhotographFromAnyState("QK_011", GRID_DRESSING);
                        }}},
            // The bar never ends: one serving to its end stands in for it.
            {"QK_012", {true, [](RandomPlay& p) { p.served = p.serveFromAnyStep(); },
                        [](RandomPlay& p) { return p.served == 1; }}},
        };
        return known;
    }

    std::string report(int step, const std::vector<std::string>& recent, const std::vector<std::string>& breaks) const {
        std::ostringstream out;
        const randomplay::Run& run = GetParam();
        out << "random play of " << (run.file.empty() ? "the screens" : run.file) << ", seed " << run.seed
            << ", broke at step " << step << ":\n";
        for (const auto& b : breaks) out << "  " << b << "\n";
        out << "last gestures:\n";
        for (const auto& r : recent) out << "  " << r << "\n";
        out << "replay: RANDOM_PLAY_SEED=" << run.seed << " test_app_play --gtest_filter='*" << runName(testing::TestParamInfo<randomplay::Run>(run, 0))
            << "'";
        return out.str();
    }
};

TEST_P(RandomPlay, KeepsTheInvariants) {
    startGame();
    int played = play();
    if (!HasFailure()) finishAfterNoise();
    // One line per run, which scripts/random-play adds up.
    std::cout << "[random play] " << runName(testing::TestParamInfo<randomplay::Run>(GetParam(), 0)) << ": "
              << entered << " visits, " << played << " steps, invariants "
              << (HasFailure() ? "broken" : "kept") << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::ValuesIn(runs()), runName);

}  // namespace
