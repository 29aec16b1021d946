/*
 * Runs the pulse as a chain of tweens: the completion of each one starts the other, and only the
 * shrinking one waits first. Killing the object's tweens in dispose breaks the chain.
 */
#include "src/property/effect/BreatheProperty.h"

#include <memory>

#include "runtime/core/Chance.h"
#include "runtime/tween/Tween.h"

namespace kit {

namespace {
double randomPause() {
    return rt::randomUnit() * BreatheProperty::MAX_PAUSE_SECONDS;
}
}  // namespace

void BreatheProperty::init(property_internal) { shrink(); }

void BreatheProperty::dispose(property_internal key) {
    if (auto object = ui()) rt::Tween::killTweensOf(object.get());
    PropertyBase::dispose(key);
}

void BreatheProperty::shrink() { scaleBy(1 / scaleFactor_, SHRINK_SECONDS, randomPause(), &BreatheProperty::grow); }

void BreatheProperty::grow() { scaleBy(scaleFactor_, GROW_SECONDS, 0, &BreatheProperty::shrink); }

void BreatheProperty::scaleBy(double factor, double seconds, double delay, void (BreatheProperty::*next)()) {
    auto object = ui();
    if (!object) return;
    // Held weakly, so a pending tween does not keep the property alive; once it is gone, the chain
    // stops.
    std::weak_ptr<BreatheProperty> self = std::static_pointer_cast<BreatheProperty>(shared_from_this());
    rt::Tween::to(object, seconds, {{"scaleX", object->scaleX() * factor}, {"scaleY", object->scaleY() * factor}},
                  {.delay = delay, .ease = rt::Ease::quadInOut, .onComplete = [self, next] {
                       if (auto me = self.lock()) (me.get()->*next)();
                   }});
}

}  // namespace kit
