#include "src/property/effect/BreatheProperty.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    PropertyManager::addProperty(art, std::make_shared<BreatheProperty>(1.2));
    double low = 1, high = 0;
    int shrinks = 0;
    bool wasLow = false;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        clock.advanceFrames(1);
        EXPECT_DOUBLE_EQ(art->scaleX(), art->scaleY());
        low = std::min(low, art->scaleX());
        high = std::max(high, art->scaleX());
        bool isLow = art->scaleX() < 1 / 1.2 + 1e-9;
        shrinks += isLow && !wasLow;
        wasLow = isLow;
    }
    EXPECT_NEAR(low, 1 / 1.2, 1e-9);
    EXPECT_NEAR(high, 1, 1e-9);
    EXPECT_GE(shrinks, 3) << "a cycle lasts 2.7 to 3.2 s";
}

TEST_F(Breathe, DisposedMidShrinkKeepsTheScaleReached) {
    PropertyManager::addProperty(art, std::make_shared<BreatheProperty>(1.2), "b");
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
    pointer.pressOn("art");
    advance(50);
    PropertyManager::removeProperty("b");
    EXPECT_FALSE(rt::Tween::isTweening(art.get()));
    double width = art->width();
    advance(500);
    EXPECT_EQ(art->width(), width);
}

}  // namespace
