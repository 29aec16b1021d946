/*
 * Runs two tween effects on display objects. The shake leaves its state to the tweens themselves,
 * while the squash loop keeps one target and its starting size in the shared instance, so onScaleY
 * must come before removeScaleTween.
 */
#include "ScaleTweenCoral.h"

#include "JuiceParts.h"
#include "runtime/core/Chance.h"
#include "runtime/tween/Tween.h"

namespace juice {

ScaleTweenCoral& ScaleTweenCoral::instance() {
    static ScaleTweenCoral effects;
    return effects;
}

void ScaleTweenCoral::shakeTween(const std::shared_ptr<rt::DisplayObject>& item, int repeatCount) {
    double x = item->x();
    double y = item->y();
    // The random offsets are drawn once per call: 10 to 30 to the right and 1 to 6 up, the same
    // spot for the whole shake.
    rt::Tween::to(item, JOLT_S, {{"x", x + (10 + rt::randomUnit() * 20)}, {"y", y - (1 + rt::randomUnit() * 5)}},
                  {.delay = JOLT_DELAY_S, .repeat = repeatCount - 1, .ease = rt::Ease::expoInOut});
    std::weak_ptr<rt::DisplayObject> weak = item;
    // With repeatCount 3 the settling starts after 0.4 s, with the default 100 after 10.1 s.
    rt::Tween::to(item, SETTLE_S, {{"x", x}, {"y", y}},
                  {.delay = (repeatCount + 1) * JOLT_DELAY_S, .ease = rt::Ease::expoInOut, .onComplete = [weak] {
                       if (auto settled = weak.lock()) rt::Tween::killTweensOf(settled.get());
                   }});
}

void ScaleTweenCoral::onScaleY(const std::shared_ptr<rt::DisplayObject>& target) {
    rt::Tween::killTweensOf(target.get());
    target_ = target;
    // The casts drop fractions, so a height of 120.7 is kept and later restored as 120.
    height_ = static_cast<int>(target->height());
    width_ = static_cast<int>(target->width());
    squash(false);
}

// Narrow and tall, then wide and low, and so on.
void ScaleTweenCoral::squash(bool wide) {
    auto target = target_.lock();
    if (!target) return;
    rt::Tween::killTweensOf(target.get());
    double widthFactor = wide ? 1.05 : 0.95;
    double heightFactor = wide ? 0.95 : 1.05;
    // Factors apply to the stored size, not the current one, so errors don't build up: 100 by 200
    // goes to 95 by 210, then 105 by 190.
    rt::Tween::to(target, SQUASH_S, {{"width", width_ * widthFactor}, {"height", height_ * heightFactor}},
                  {.onComplete = [this, wide] { squash(!wide); }});
}

void ScaleTweenCoral::removeScaleTween() {
    auto target = target_.lock();
    if (!target) return;
    rt::Tween::killTweensOf(target.get());
    target->setHeight(height_);
    target->setWidth(width_);
}

}  // namespace juice
