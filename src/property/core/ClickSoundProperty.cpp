/*
 * Plays the sound settled at construction on each release the object hears, through one listener
 * that init adds and dispose removes.
 */
#include "src/property/core/ClickSoundProperty.h"

#include "src/property/core/ClickSound.h"

namespace kit {

ClickSoundProperty::ClickSoundProperty(std::shared_ptr<rt::Sound> sound) : clickSound_(ClickSound::orDefault(std::move(sound))) {}

void ClickSoundProperty::init(property_internal) {
    ui()->addEventListener(rt::MouseEvent::MOUSE_UP, this, &ClickSoundProperty::onRelease);
}

void ClickSoundProperty::dispose(property_internal key) {
    auto object = ui();
    // A second dispose finds no object and stops here, so "disposed" is not fired again.
    if (!object) return;
    object->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &ClickSoundProperty::onRelease);
    PropertyBase::dispose(key);
}

void ClickSoundProperty::onRelease(rt::MouseEvent&) { ClickSound::play(clickSound_); }

}  // namespace kit
