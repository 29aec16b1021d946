#pragma once
#include <memory>
#include <string>

#include "runtime/core/Event.h"

namespace rt {

// "ioError": something could not be read; `text` says what and why.
class IOErrorEvent : public Event {
public:
    static constexpr const char* IO_ERROR = Event::IO_ERROR;

    explicit IOErrorEvent(std::string text) : Event(IO_ERROR), text_(std::move(text)) {}
    const std::string& text() const { return text_; }
    std::unique_ptr<Event> clone() const override { return std::make_unique<IOErrorEvent>(text_); }

private:
    std::string text_;
};

}  // namespace rt
