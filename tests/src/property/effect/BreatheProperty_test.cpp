/*
 * Lets the property pulse a box and samples its scale frame by frame on the test clock, checking
 * range, timing and easing, then what a removal in mid-tween leaves behind. The pause before each
 * shrink varies below half a second, so the tests work out when a fall began from the samples, or
 * choose times that hold for every pause length.
 */
#include "src/property/effect/BreatheProperty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include <memory>

#include "runtime/tween/Tween.h"
#include "src/property/core/ButtonProperty.h"
#include "tests/src/property/PropertyScene.h"

namespace {

using kit::BreatheProperty;
using kit::PropertyManager;

class Breathe : public propertytest::PropertyScene {
protected:
    void SetUp() override {
        PropertyScene::SetUp();
        stage->addChild(art);
    }
    std::shared_ptr<rt::Sprite> art = propertytest::box("art", 100, 100, 100, 50);
};

TEST_F(Breathe, AlternatesBetweenTheShrunkAndTheFullScale) {
    // The argument divides the scale: 1.2 means shrinking to 1 / 1.2, about 0.833, never growing
    // beyond 1.
    PropertyManager::addProperty(art, std::make_shared<BreatheProperty>(1.2));
    double low = 1, high = 0;
    int shrinks = 0;
    bool wasLow = false;
    // 600 frames are 10 s. Three cycles of at most 3.2 s take 9.6 s, so three shrinks fit whatever
    // the pauses.
    for (int frame = 0; frame < 60 * 10; ++frame) {
        clock.advanceFrames(1);
        EXPECT_DOUBLE_EQ(art->scaleX(), art->scaleY());
        low = std::min(low, art->scaleX());
        high = std::max(high, art->scaleX());
        bool isLow = art->scaleX() < 1 / 1.2 + 1e-9;
        // Counts entries into the low scale, not the frames spent there.
        shrinks += isLow && !wasLow;
        wasLow = isLow;
    }
    EXPECT_NEAR(low, 1 / 1.2, 1e-9);
    EXPECT_NEAR(high, 1, 1e-9);
    EXPECT_GE(shrinks, 3) << "a cycle lasts 2.7 to 3.2 s";
}

// Takes progress from 0 to 1 and gives the eased share: 0.25 becomes 0.125, and 0.75 becomes
// 0.875.
double quadInOut(double u) { return u < 0.5 ? 2 * u * u : 1 - (2 - 2 * u) * (2 - 2 * u) / 2; }

// Sampled every frame: after a pause shorter than 0.5 s the scale falls to 1/1.2 over 1.2 s, rises
// back over 1.5 s, both on a quadratic ease-in-out, and the next fall follows within 0.5 s.
TEST_F(Breathe, ShrinksInOnePointTwoAndGrowsInOnePointFiveSecondsEasedInAndOut) {
    const double low = 1 / 1.2, frame = 1000 / 60.0;
    double attached = clock.now();
    PropertyManager::addProperty(art, std::make_shared<BreatheProperty>(1.2));
    std::vector<std::pair<double, double>> samples;  // (time, scale)
    // 4 s hold the longest course up to the second fall: 500 + 1200 + 1500 + 500 = 3700 ms.
    while (clock.now() < attached + 4000) {
        clock.advanceFrames(1);
        samples.emplace_back(clock.now(), art->scaleX());
    }
    // Gives the index of the first match, or the number of samples if there is none. A failed
    // search makes the later ones fail too, so checking `risen` alone covers all three.
    auto first = [&](std::size_t from, auto test) {
        for (std::size_t i = from; i < samples.size(); ++i)
            if (test(samples[i].second)) return i;
        return samples.size();
    };
    std::size_t falling = first(0, [](double s) { return s < 1; });
    std::size_t fallen = first(falling, [&](double s) { return std::abs(s - low) < 1e-12; });
    std::size_t risen = first(fallen + 1, [](double s) { return std::abs(s - 1) < 1e-12; });
    ASSERT_LT(risen, samples.size());

    // Where the fall began, from the first scale below 1 and the ease.
    double share = (1 - samples[falling].second) / (1 - low);
    // Below one half the ease is 2u², which can be inverted as u = sqrt(share / 2). A share of
    // 0.02 gives u = 0.1, so the fall began 120 ms before that sample.
    ASSERT_LT(share, 0.5);
    double fallStart = samples[falling].first - 1200 * std::sqrt(share / 2);
    EXPECT_GE(fallStart - attached, 0);
    EXPECT_LT(fallStart - attached, 500);
    for (std::size_t i = falling; i < fallen; ++i)
        EXPECT_NEAR(samples[i].second, 1 - (1 - low) * quadInOut((samples[i].first - fallStart) / 1200), 1e-9);
    // The end is seen only at a frame, so the measured length may run up to one frame over, but
    // not under.
    double fallEnd = samples[fallen].first;
    EXPECT_GE(fallEnd - fallStart, 1200 - 1e-6);
    EXPECT_LT(fallEnd - fallStart, 1200 + frame);
    for (std::size_t i = fallen + 1; i < risen; ++i)
        EXPECT_NEAR(samples[i].second, low + (1 - low) * quadInOut((samples[i].first - fallEnd) / 1500), 1e-9);
    double riseEnd = samples[risen].first;
    EXPECT_GE(riseEnd - fallEnd, 1500 - 1e-6);
    EXPECT_LT(riseEnd - fallEnd, 1500 + frame);

    // The small margin keeps rounding at full scale from passing as a new fall.
    std::size_t nextFall = first(risen, [](double s) { return s < 1 - 1e-12; });
    ASSERT_LT(nextFall, samples.size());
    EXPECT_LT(samples[nextFall].first - riseEnd, 500 + frame) << "the next pause is shorter than 0.5 s";
}

TEST_F(Breathe, DisposedMidShrinkKeepsTheScaleReached) {
    PropertyManager::addProperty(art, std::make_shared<BreatheProperty>(1.2), "b");
    // With a pause of 0 to 500 ms, the shrink has run for 600 to 1100 of its 1200 ms.
    advance(1100);  // past the longest pause, short of the end of the shrink
    double reached = art->scaleX();
    ASSERT_GT(reached, 1 / 1.2);
    ASSERT_LT(reached, 1);
    PropertyManager::removeProperty("b");
    advance(3000);
    EXPECT_EQ(art->scaleX(), reached);
}

TEST_F(Breathe, DisposeAlsoStopsAButtonsPressTween) {
    PropertyManager::addProperty(art, std::make_shared<kit::ButtonProperty>(soundtest::tone("tap", 50)));
    PropertyManager::addProperty(art, std::make_shared<BreatheProperty>(), "b");
    // The pointer is never released, so only the press tween could still change the width once the
    // breathing is removed.
    pointer.pressOn("art");
    advance(50);
    PropertyManager::removeProperty("b");
    EXPECT_FALSE(rt::Tween::isTweening(art.get()));
    double width = art->width();
    advance(500);
    EXPECT_EQ(art->width(), width);
}

}  // namespace
