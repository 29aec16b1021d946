#pragma once
#include <memory>
#include <string>

namespace rt {

class EventDispatcher;

// A named occurrence delivered to listeners. Subclasses carrying data override clone().
class Event {
public:
    // Types used by the runtime itself.
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* INIT = "init";
    static constexpr const char* DEACTIVATE = "deactivate";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = delete;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    // Valid while the event is being dispatched (and afterwards as long as the objects live).
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    // No parent hears the event; the remaining listeners of the current object still do.
    void stopPropagation() { stopped_ = true; }
    // No later listener of the current object and no parent hears the event.
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    void preventDefault() {
        if (cancelable_) defaultPrevented_ = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }
    bool propagationStopped() const { return stopped_; }

    // A fresh event of the same type and data, not yet dispatched.
    virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(type_, bubbles_, cancelable_); }

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    bool defaultPrevented_ = false;
};

}  // namespace rt
