// A level left by Home stands still from the first frame of its slide: nothing of it moves,
// animates, sounds or takes input, though the finger goes on dragging its tools and moving over
// its followers; once it is unloaded the stage holds what it held before the level came.
#include <gtest/gtest.h>

#include "tests/app/levels/BuiltLevels.h"
#include "tests/app/play/Invariants.h"
#include "tests/app/ScriptedPlay.h"

namespace {

class LeavingLevel : public gametest::ScriptedPlay, public testing::WithParamInterface<std::string> {
protected:
    // The finger's way through the slide: from each tool shown onto the stage's middle, and over
    // the whole stage, a frame at a time.
    void playOnDuringTheSlide(randomplay::Invariants& invariants, std::vector<std::string>& breaks) {
        auto tools = under([](const rt::DisplayObject& o) { return gametest::startsWith(o.name(), "tool_"); });
        std::vector<rt::Point> from;
        for (const auto& t : tools) from.push_back(centreOf(*t));
        from.push_back({256, 300});
        for (rt::Point a : from) {
            harness.pointer().press(a.x, a.y);
            for (int i = 1; i <= 3; ++i) {
                harness.pointer().move(a.x + (256 - a.x) * i / 3, a.y + (180 - a.y) * i / 3);
                harness.runFrames(1);
            }
            harness.pointer().release(256, 180);
            collect(invariants.afterStep(true), breaks);
        }
        for (int i = 0; i < 6; ++i) {
            harness.pointer().move(40 + 80 * i, 60 + 50 * i);
            harness.runFrames(1);
        }
        collect(invariants.afterStep(true), breaks);
    }
    static void collect(const std::vector<std::string>& found, std::vector<std::string>& into) {
        into.insert(into.end(), found.begin(), found.end());
    }
};

TEST_P(LeavingLevel, StandsStillFromTheFirstFrameOfItsSlide) {
    const std::string file = GetParam();
    int number = leveltour::levelNumber(file);
    placeContent(file, file);
    start();
    for (int n = 1; n < number; ++n) kit::IO::writeData("level" + std::to_string(n) + "_completed", true);
    harness.advance(1500);
    randomplay::Invariants invariants(*game, *stage, *backend, dir / "album");
    tap("start_mc");
    tap(leveltour::levelButton(number), leveltour::ENTERING_MS);
    harness.advance(leveltour::PLAY_MS);
    // Something on the finger's way: level 4's first follower, hints and tips of the others.
    if (file == "QK_004") tap("Btn_0", 300);
    std::vector<std::string> breaks;
    collect(invariants.afterStep(true), breaks);
    ASSERT_EQ(breaks, std::vector<std::string>{}) << "before Home";
    harness.pointer().clickOn("HomeBtn");
    harness.runFrames(1);
    playOnDuringTheSlide(invariants, breaks);
    harness.advance(leveltour::LEAVING_MS + 1500);
    collect(invariants.afterStep(true), breaks);
    EXPECT_EQ(game->currentLevel(), nullptr);
    EXPECT_EQ(breaks, std::vector<std::string>{});
}

// A child taps the next level's button as soon as the level select has slid back in, within one
// gesture of Home: the level left goes, the one tapped comes and plays its music, and the watch
// must not take the one for the other (random play of the screens, seed 8, took the new level's
// music for the leaving level's, as no step saw the game between two levels).
TEST_F(LeavingLevel, AnotherLevelTappedAsTheLevelSelectArrivesIsANewVisit) {
    for (const char* file : {"QK_010", "QK_011"}) placeContent(file, file);
    start();
    for (int n = 1; n < 8; ++n) kit::IO::writeData("level" + std::to_string(n) + "_completed", true);
    harness.advance(1500);
    randomplay::Invariants invariants(*game, *stage, *backend, dir / "album");
    tap("start_mc");
    tap(leveltour::levelButton(7), leveltour::ENTERING_MS);
    harness.advance(leveltour::PLAY_MS);
    std::vector<std::string> breaks;
    collect(invariants.afterStep(true), breaks);
    harness.pointer().clickOn("HomeBtn");
    harness.advance(300);
    collect(invariants.afterStep(true), breaks);
    harness.advance(leveltour::LEAVING_MS - 300);
    tap(leveltour::levelButton(8), leveltour::ENTERING_MS);
    collect(invariants.afterStep(true), breaks);
    harness.advance(leveltour::PLAY_MS);
    collect(invariants.afterStep(true), breaks);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(game->currentLevel()->swfName().rfind("QK_011", 0), 0u) << "the level tapped is on";
    EXPECT_EQ(invariants.levelsEntered(), 2);
    EXPECT_EQ(breaks, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Levels, LeavingLevel, testing::ValuesIn(leveltour::builtLevels()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
