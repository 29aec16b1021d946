/*
 * Adds a state to the press feedback. Clicks and outside callers both go through setToggled, which
 * stores the value and updates the clip before firing the change event, so listeners already see
 * the new state.
 */
#include "src/property/core/ToggleButtonProperty.h"

#include "runtime/display/MovieClip.h"

namespace kit {

ToggleButtonProperty::ToggleButtonProperty(std::shared_ptr<rt::Sound> sound, bool toggled)
    : ButtonProperty(std::move(sound)), _toggled(toggled) {}

void ToggleButtonProperty::init(property_internal key) {
    ButtonProperty::init(key);
    // Shows the constructor's state without firing a change event.
    showState();
    ui()->addEventListener(rt::MouseEvent::CLICK, this, &ToggleButtonProperty::onClick);
}

void ToggleButtonProperty::dispose(property_internal key) {
    auto object = ui();
    if (!object) return;
    object->removeEventListener(rt::MouseEvent::CLICK, this, &ToggleButtonProperty::onClick);
    ButtonProperty::dispose(key);
}

void ToggleButtonProperty::setToggled(bool value) {
    if (value == _toggled) return;
    _toggled = value;
    showState();
    dispatchEvent(rt::Event(rt::Event::CHANGE));
}

void ToggleButtonProperty::onClick(rt::MouseEvent&) { setToggled(!_toggled); }

void ToggleButtonProperty::showState() {
    // An object that is not a clip still toggles and fires; it just has no frame to show.
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(ui())) clip->gotoAndStop(_toggled ? ON_FRAME : OFF_FRAME);
}

}  // namespace kit
