/*
 * A press records the object's size, shrinks it and starts listening on the stage for the release;
 * the release drops that listener, plays the sound and tweens back to full size. The stage is
 * remembered only while a release is awaited, so dispose can also undo a press that is still held.
 */
#include "src/property/core/ButtonProperty.h"

#include "runtime/tween/Tween.h"
#include "src/property/core/ClickSound.h"

namespace kit {

ButtonProperty::ButtonProperty(std::shared_ptr<rt::Sound> sound) : clickSound_(ClickSound::orDefault(std::move(sound))) {}

void ButtonProperty::init(property_internal) {
    ui()->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ButtonProperty::onPress);
}

void ButtonProperty::dispose(property_internal key) {
    if (auto object = ui()) object->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ButtonProperty::onPress);
    stopWaitingForRelease();
    PropertyBase::dispose(key);
}

void ButtonProperty::onPress(rt::MouseEvent&) {
    auto object = ui();
    // A later press may come while a tween is still running, when width() is an in-between value.
    // Measuring once keeps the size from drifting: a width of 100 goes to 80 and back to 100.
    if (!originalWidth_) {
        originalWidth_ = object->width();
        originalHeight_ = object->height();
    }
    resize(PRESS_SECONDS, PRESSED_SCALE);
    // Ends the wait of an earlier press whose release never came, before pressStage_ is
    // overwritten.
    stopWaitingForRelease();
    pressStage_ = object->stage();
    if (auto stage = pressStage_.lock()) stage->addEventListener(rt::MouseEvent::MOUSE_UP, this, &ButtonProperty::onRelease);
}

void ButtonProperty::onRelease(rt::MouseEvent&) {
    stopWaitingForRelease();
    ClickSound::play(clickSound_);
    resize(RELEASE_SECONDS, 1);
}

void ButtonProperty::stopWaitingForRelease() {
    if (auto stage = pressStage_.lock()) stage->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &ButtonProperty::onRelease);
    pressStage_.reset();
}

void ButtonProperty::resize(double seconds, double factor) {
    if (auto object = ui())
        rt::Tween::to(object, seconds, {{"width", *originalWidth_ * factor}, {"height", *originalHeight_ * factor}});
}

}  // namespace kit
