#pragma once
// A behaviour given to one interactive display object. Every event the property dispatches while
// attached is heard first by that object (as a clone), then by the property's own listeners.
// Dispatch through this interface or the property's own type: the runtime's dispatchEvent is not
// virtual, so a call through a plain rt::EventDispatcher reference would skip the object.
#include <memory>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/InteractiveObject.h"

namespace kit {

class IProperty : public rt::EventDispatcher {
public:
    // The object the property acts on; none before it is attached and after it is disposed.
    virtual std::shared_ptr<rt::InteractiveObject> ui() const = 0;
    virtual bool dispatchEvent(rt::Event& event) = 0;
    bool dispatchEvent(rt::Event&& event) { return dispatchEvent(event); }
};

}  // namespace kit
