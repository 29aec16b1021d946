// The first screen of every level of the build as the real game shows it on a 1024 x 750 phone,
// once the level's page has slid in and its opening motions have run, left in the build's out/
// as level_<content file>.png to be looked at.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "runtime/render/PngFile.h"
#include "tests/app/levels/LevelTour.h"

namespace {

constexpr double OPENING_MS = 3000;

class LevelFirstScreen : public leveltour::LevelTour {};

TEST_P(LevelFirstScreen, IsDrawnToAPicture) {
    enter();
    ASSERT_NE(level(), nullptr) << button() << " did not bring " << file << " on screen";
    harness.advance(OPENING_MS);
    const auto& frame = harness.frame();
    rt::PngFile::write(frame, std::string(TEST_OUT_DIR) + "/level_" + file + ".png");

    std::set<std::uint32_t> colours;
    for (int y = 0; y < frame.height(); y += 8)
        for (int x = 0; x < frame.width(); x += 8) colours.insert(frame.getPixel32(x, y));
    EXPECT_GT(colours.size(), 8u) << "the screen is all but empty";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelFirstScreen, testing::ValuesIn(leveltour::builtLevels()), leveltour::fileName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelFirstScreen);

}  // namespace
