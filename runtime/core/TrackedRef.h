#pragma once
// A weak reference to a dispatcher that watches its life token instead of its own shared
// bookkeeping. The bookkeeping of an object that a content file made with its own code lives in
// that file: a std::weak_ptr released after the file is unmapped would run code that is gone. The
// life token is always the runtime's, so a TrackedRef can be held, dropped or outlive anything.
#include <memory>

#include "runtime/core/EventDispatcher.h"

namespace rt {

template <class T>
class TrackedRef {
public:
    TrackedRef() = default;
    TrackedRef(const std::shared_ptr<T>& object)  // NOLINT: stands in for a weak_ptr
        : object_(object.get()), life_(object ? object->lifeToken() : std::weak_ptr<void>()) {}

    // The object while it lives; nothing once it has died or is being destroyed.
    std::shared_ptr<T> lock() const {
        if (!object_ || life_.expired()) return nullptr;
        return std::static_pointer_cast<T>(static_cast<EventDispatcher*>(object_)->weak_from_this().lock());
    }
    void reset() {
        object_ = nullptr;
        life_.reset();
    }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace rt
