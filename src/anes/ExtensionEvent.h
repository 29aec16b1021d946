#pragma once
// An event a native-extension wrapper makes of an extension's status report: a type named by the
// extension, and an optional data value.
#include <memory>
#include <string>

#include "runtime/core/Event.h"
#include "runtime/core/Value.h"

namespace kit {

class ExtensionEvent : public rt::Event {
public:
    explicit ExtensionEvent(std::string type, rt::Value data = {}, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable), data_(std::move(data)) {}

    const rt::Value& data() const { return data_; }

    std::unique_ptr<rt::Event> clone() const override {
        return std::make_unique<ExtensionEvent>(type(), data_, bubbles(), cancelable());
    }

private:
    rt::Value data_;
};

}  // namespace kit
