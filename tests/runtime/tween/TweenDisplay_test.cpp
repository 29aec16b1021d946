/*
 * Runs tweens against real sprites instead of the puppet: a property map drives a sprite by name,
 * and a sprite that goes away in mid-tween ends its own tween while that of its former parent goes
 * on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "runtime/display/Sprite.h"
#include "runtime/tween/Tween.h"
#include "tests/runtime/tween/Puppet.h"

namespace {

using rt::Ease;
using rt::Sprite;
using rt::Tween;
using tweentest::advance;

std::shared_ptr<Sprite> box(double w, double h) {
    auto s = Sprite::create();
    s->graphics().beginFill(0x3366ff);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

TEST(TweenDisplayTest, DisplayObjectsAreTweenedThroughTheirNamedProperties) {
    auto s = box(100, 50);
    bool done = false;
    Tween::to(s, 0.3, {{"width", 130.0}, {"height", 65.0}, {"x", 12.0}, {"rotationY", 60.0}},
              {.ease = Ease::backOut, .onComplete = [&] { done = true; }});
    advance(350);
    EXPECT_TRUE(done);
    EXPECT_EQ(s->x(), 12);
    EXPECT_EQ(s->rotationY(), 60);
    // The height is reached by scaling: 65 over the drawn 50 gives 1.3.
    EXPECT_DOUBLE_EQ(s->scaleY(), 1.3);
}

TEST(TweenDisplayTest, ChildDroppedByItsContainerEndsItsTweensQuietly) {
    auto page = Sprite::create();
    auto card = box(10, 10);
    page->addChild(card);
    bool done = false;
    Tween::to(card, 0.5, {{"alpha", 0.0}}, {.onComplete = [&] { done = true; }});
    Tween::to(page, 0.5, {{"x", -100.0}});
    advance(100);
    page->removeChild(card);
    // After removeChild this is the last reference the test holds, so the tween loses its target
    // 100 ms in and must not complete.
    card.reset();
    advance(500);
    EXPECT_FALSE(done);
    EXPECT_EQ(page->x(), -100);
}

}  // namespace
