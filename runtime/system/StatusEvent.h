#pragma once
// A status report of a native extension: a code chosen by the extension and a level ("trace",
// "error", ...).
#include <memory>
#include <string>

#include "runtime/core/Event.h"

namespace rt {

class StatusEvent : public Event {
public:
    static constexpr const char* STATUS = "status";

    StatusEvent(std::string type, bool bubbles = false, bool cancelable = false, std::string code = "",
                std::string level = "")
        : Event(std::move(type), bubbles, cancelable), code_(std::move(code)), level_(std::move(level)) {}

    const std::string& code() const { return code_; }
    const std::string& level() const { return level_; }

    std::unique_ptr<Event> clone() const override {
        return std::make_unique<StatusEvent>(type(), bubbles(), cancelable(), code_, level_);
    }

private:
    std::string code_;
    std::string level_;
};

}  // namespace rt
