#pragma once
#include <memory>

#include "runtime/core/Event.h"
#include "runtime/display/Geometry.h"

namespace rt {

class DisplayObject;

// A pointer event (mouse or the first touch). It bubbles from the object under the pointer to the
// stage. Coordinates are in stage units and in the target's local space.
class MouseEvent : public Event {
public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OUT = "mouseOut";

    MouseEvent(std::string type, Point stage, Point local, std::weak_ptr<DisplayObject> related = {})
        : Event(std::move(type), true, false), stage_(stage), local_(local), related_(std::move(related)) {}

    double stageX() const { return stage_.x; }
    double stageY() const { return stage_.y; }
    double localX() const { return local_.x; }
    double localY() const { return local_.y; }
    // mouseOut: the object the pointer went to (nothing when it went to the bare stage or is gone).
    std::shared_ptr<DisplayObject> relatedObject() const { return related_.lock(); }

    std::unique_ptr<Event> clone() const override { return std::make_unique<MouseEvent>(type(), stage_, local_, related_); }

private:
    Point stage_;
    Point local_;
    std::weak_ptr<DisplayObject> related_;
};

}  // namespace rt
