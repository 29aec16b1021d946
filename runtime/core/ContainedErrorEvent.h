#pragma once
#include <memory>
#include <string>

#include "runtime/core/Event.h"

namespace rt {

class Domain;

// "containedError": code raised an error that was stopped where its domain ends. `domain` is the
// domain whose code raised it, valid while the event is dispatched; `where` names it ("the
// program" or a content file's address) and `message` is the error's text.
class ContainedErrorEvent : public Event {
public:
    static constexpr const char* CONTAINED_ERROR = "containedError";

    ContainedErrorEvent(const Domain& domain, std::string where, std::string message)
        : Event(CONTAINED_ERROR), domain_(&domain), where_(std::move(where)), message_(std::move(message)) {}

    const Domain& domain() const { return *domain_; }
    const std::string& where() const { return where_; }
    const std::string& message() const { return message_; }

    std::unique_ptr<Event> clone() const override {
        return std::make_unique<ContainedErrorEvent>(*domain_, where_, message_);
    }

private:
    const Domain* domain_;
    std::string where_;
    std::string message_;
};

}  // namespace rt
