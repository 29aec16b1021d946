#include "src/property/inner/PropertyBase.h"

#include "src/property/PropertyManager.h"

namespace kit {

PropertyBase::~PropertyBase() { PropertyManager::forgetDead(); }

bool PropertyBase::dispatchEvent(rt::Event& event) {
    if (auto target = _ui.lock()) target->dispatchEvent(*event.clone());
    return rt::EventDispatcher::dispatchEvent(event);
}

void PropertyBase::init(property_internal) {}

void PropertyBase::dispose(property_internal) {
    // Leaving the registry lets go of the display object's hold on the property, which may be
    // the last one; the listeners of "disposed" still need it.
    auto self = weak_from_this().lock();
    _ui.reset();
    PropertyManager::forget(*this);
    dispatchEvent(rt::Event(DISPOSED));
}

void PropertyBase::disposeSelf() {
    auto self = weak_from_this().lock();
    dispose(property_internal{});
}

}  // namespace kit
