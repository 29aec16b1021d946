#pragma once
// An event of a property kind, with an optional payload of any type.
#include <any>
#include <memory>
#include <string>

#include "runtime/core/Event.h"

namespace kit {

class PropertyEvent : public rt::Event {
public:
    static constexpr const char* DRAG_START = "dragStart";
    static constexpr const char* DRAG_RELEASE = "dragRelease";

    explicit PropertyEvent(std::string type, std::any data = {}, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), data_(std::move(data)) {}

    const std::any& data() const { return data_; }

    std::unique_ptr<rt::Event> clone() const override {
        return std::make_unique<PropertyEvent>(type(), data_, bubbles(), cancelable());
    }

private:
    std::any data_;
};

}  // namespace kit
