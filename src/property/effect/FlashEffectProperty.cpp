/*
 * Places a sparkle clip on the stage and disposes the property when the clip reaches its last
 * frame. A frame script and a per-frame check both watch for that frame, and whichever notices
 * first ends the property. Cleanup is shared by dispose and the destructor, and effect_ is
 * non-null only while there is a clip to clean up.
 */
#include "src/property/effect/FlashEffectProperty.h"

#include <algorithm>

#include "runtime/display/Stage.h"
#include "src/UIAssets.h"
#include "src/layout/LayoutUtils.h"

namespace kit {

FlashEffectProperty::FlashEffectProperty(std::optional<double> scale, std::shared_ptr<rt::Sound>) : effectScale_(scale) {}

void FlashEffectProperty::init(property_internal) {
    auto object = ui();
    auto stage = object->stage();
    // effect_ stays null here, so the later cleanup has nothing to do.
    if (!stage) return;
    effect_ = UIAssets::flashEffect();
    effect_->setMouseEnabled(false);
    effect_->setMouseChildren(false);
    watchForTheEnd(*effect_);
    place(*effect_, *object);
    stage->addChild(effect_);
}

void FlashEffectProperty::watchForTheEnd(rt::MovieClip& clip) {
    // A strong pointer would make a cycle, since the property owns the clip and the clip holds the
    // script.
    std::weak_ptr<FlashEffectProperty> self = std::static_pointer_cast<FlashEffectProperty>(shared_from_this());
    clip.addFrameScript(clip.totalFrames(), [self] {
        if (auto me = self.lock()) me->disposeSelf();
    });
    clip.addEventListener(rt::Event::ENTER_FRAME, this, &FlashEffectProperty::onFrame);
}

void FlashEffectProperty::place(rt::MovieClip& clip, const rt::DisplayObject& object) const {
    rt::Rectangle bounds = object.getBounds(nullptr);
    clip.setX(bounds.x + bounds.width / 2);
    clip.setY(bounds.y + bounds.height / 2);
    // For bounds of 200 by 100 and a clip of 50 by 50 the ratios are 4 and 2, giving 1.2 * 2 =
    // 2.4.
    double scale = effectScale_.value_or(FIT_FACTOR * std::min(bounds.width / clip.width(), bounds.height / clip.height()));
    clip.setScaleX(scale);
    clip.setScaleY(scale);
    LayoutUtils::adjustSize(clip);
}

void FlashEffectProperty::onFrame(rt::Event&) {
    if (effect_ && effect_->currentFrame() == effect_->totalFrames()) disposeSelf();
}

// The property dies without its dispose when its object is dropped (a level left with a spot still
// sparkling) or when the code that attached it is unloaded.
FlashEffectProperty::~FlashEffectProperty() { takeTheSparkleAway(); }

void FlashEffectProperty::takeTheSparkleAway() {
    // Emptying effect_ first makes a repeated call harmless: when the destructor follows dispose,
    // it returns at the null check.
    auto clip = std::move(effect_);
    if (!clip) return;
    clip->stop();
    clip->removeEventListener(rt::Event::ENTER_FRAME, this, &FlashEffectProperty::onFrame);
    clip->addFrameScript(clip->totalFrames(), nullptr);
    if (auto parent = clip->parent()) parent->removeChild(clip);
}

void FlashEffectProperty::dispose(property_internal key) {
    takeTheSparkleAway();
    PropertyBase::dispose(key);
}

}  // namespace kit
