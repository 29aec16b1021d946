/*
 * Attaches a sparkle effect to a box on a stretched stage and checks its place, scale, pointer
 * behaviour and the ways it can end. The set-up measures the real clip first, so expected values
 * follow from its size and frame count. The sparkle is a child of the stage, not of the object, so
 * each ending has to take it off the stage separately: last frame, removal, death of the object or
 * unloading of the code that attached it.
 */
#include "src/property/effect/FlashEffectProperty.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/core/Domain.h"
#include "runtime/input/MouseEvent.h"
#include "src/UIAssets.h"
#include "src/layout/GameInfo_internal.h"
#include "tests/src/property/PropertyScene.h"

namespace {

using kit::FlashEffectProperty;
using kit::PropertyManager;

// The design stage stretched onto 1920 x 1080 pixels: sx = 3.75, sy = 2.88.
constexpr double SX = 3.75, SY = 2.88;

class FlashEffect : public propertytest::PropertyScene {
protected:
    void SetUp() override {
        PropertyScene::SetUp();
        useScreen(1920, 1080);
        auto probe = kit::UIAssets::flashEffect();
        clipWidth = probe->width();
        clipHeight = probe->height();
        frames = probe->totalFrames();
        // Two and a half sparkles wide, one and a quarter high, as 100 x 50 is to a 40 x 40 sparkle.
        art = propertytest::box("art", 50, 40, 2.5 * clipWidth, 1.25 * clipHeight);
        stage->addChild(art);
    }
    void TearDown() override {
        // The base teardown disposes the properties first, while the screen measurements still
        // stand; only then are these reset.
        PropertyScene::TearDown();
        kit::GameInfo_internal::reset();
    }
    // Without a scale the effect is fitted to the object.
    std::shared_ptr<FlashEffectProperty> attach(std::optional<double> scale = std::nullopt) {
        auto flash = std::make_shared<FlashEffectProperty>(scale);
        PropertyManager::addProperty(art, flash, "flash");
        return flash;
    }

    double clipWidth = 0, clipHeight = 0;
    int frames = 0;
    std::shared_ptr<rt::Sprite> art;
};

TEST_F(FlashEffect, FitsTheObjectCentredOnTopOfTheStageAndUndoesTheStretch) {
    ASSERT_GT(frames, 1);
    auto effect = attach()->effect();
    ASSERT_TRUE(effect);
    EXPECT_EQ(stage->getChildIndex(*effect), stage->numChildren() - 1);
    // The middle of the object: 50 plus half of 2.5 clip widths, and 40 plus half of 1.25 clip
    // heights.
    EXPECT_DOUBLE_EQ(effect->x(), 50 + 1.25 * clipWidth);
    EXPECT_DOUBLE_EQ(effect->y(), 40 + 0.625 * clipHeight);
    EXPECT_NEAR(effect->scaleY(), 1.5, 1e-9);  // 1.2 x min(2.5, 1.25)
    // 1.5 x 2.88 / 3.75 = 1.152, so both directions come out at 4.32 on the screen.
    EXPECT_NEAR(effect->scaleX(), 1.5 * SY / SX, 1e-9);
    EXPECT_EQ(effect->currentFrame(), 1);
}

TEST_F(FlashEffect, AGivenScaleIgnoresTheObjectsSize) {
    auto effect = attach(2.0)->effect();
    EXPECT_NEAR(effect->scaleY(), 2, 1e-9);
    EXPECT_NEAR(effect->scaleX(), 2 * SY / SX, 1e-9);
}

TEST_F(FlashEffect, TheObjectBelowStillTakesThePointer) {
    int clicks = 0;
    art->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++clicks; });
    auto effect = attach()->effect();
    // The effect's position is the object's middle, so this click lands under the sparkle and has
    // to pass through it.
    pointer.click(effect->x(), effect->y());
    EXPECT_EQ(clicks, 1);
}

TEST_F(FlashEffect, EndsItselfAtTheLastFrame) {
    // Held weakly, so the test itself does not keep the property alive and the final check can
    // tell whether anything else does.
    std::weak_ptr<FlashEffectProperty> flash = attach();
    auto effect = flash.lock()->effect();
    // Starting on frame 1, this many steps stop one short of the last frame; the two after it
    // reach the end.
    clock.advanceFrames(frames - 2);
    EXPECT_NE(PropertyManager::getProperty("flash"), nullptr);
    clock.advanceFrames(2);
    EXPECT_EQ(PropertyManager::getProperty("flash"), nullptr);
    EXPECT_EQ(effect->parent(), nullptr);
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_TRUE(flash.expired()) << "nothing keeps a finished sparkle";
}

TEST_F(FlashEffect, RemovedEarlyTakesTheSparkleAway) {
    // The property is held here, so its cleared effect can be read after the removal.
    auto flash = attach();
    auto effect = flash->effect();
    clock.advanceFrames(1);
    PropertyManager::removeProperty("flash");
    EXPECT_EQ(effect->parent(), nullptr);
    EXPECT_EQ(flash->effect(), nullptr);
    clock.advanceFrames(frames + 2);
    EXPECT_EQ(effect->parent(), nullptr);
}

// A spot dropped with its level, or the level's code unloaded, ends the property without its
// dispose: its sparkle must not stay on the stage, looping.
TEST_F(FlashEffect, DiesWithItsObjectAndTakesTheSparkleAlong) {
    std::weak_ptr<FlashEffectProperty> flash = attach();
    auto effect = flash.lock()->effect();
    clock.advanceFrames(1);
    stage->removeChild(art);
    // Stage and fixture both have to let go. The property then expires although it was never
    // removed, which shows that the manager does not keep the object alive.
    art.reset();
    ASSERT_TRUE(flash.expired());
    EXPECT_EQ(effect->parent(), nullptr);
    EXPECT_FALSE(effect->isPlaying());
}

TEST_F(FlashEffect, LeavesWithTheCodeThatAttachedIt) {
    std::shared_ptr<rt::MovieClip> effect;
    int children = stage->numChildren();
    {
        rt::Domain level("level");
        {
            // The property is attached while the level's domain is current, which ties it to that
            // domain. The scope closes before the unload.
            rt::Domain::Scope inside(level);
            effect = attach()->effect();
        }
        clock.advanceFrames(1);
        level.unload();
    }
    clock.advanceFrames(frames + 2);
    EXPECT_EQ(effect->parent(), nullptr);
    // Back to the number counted before attaching, so nothing was left on the stage.
    EXPECT_EQ(stage->numChildren(), children);
}

TEST_F(FlashEffect, OffTheStageNothingPlaysAndThePropertyWaits) {
    stage->removeChild(art);
    auto flash = attach();
    EXPECT_EQ(flash->effect(), nullptr);
    int children = stage->numChildren();
    clock.advanceFrames(frames + 2);
    // Time alone does not end it: with no sparkle playing there is no last frame to reach, and the
    // property stays registered.
    EXPECT_EQ(PropertyManager::getProperty("flash"), flash);
    EXPECT_EQ(stage->numChildren(), children);
}

}  // namespace
