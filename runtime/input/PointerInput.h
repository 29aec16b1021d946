#pragma once
// Turns raw pointer reports of one stage (in stage units) into pointer events.
//
// One pointer drives it: the one pressed last (the mouse is pointer 0, touches bring their own
// ids). A pointer pressed while another is held takes over: the held one is cancelled where it
// stands, as by cancel(), and then the new one's press goes through, so a second finger never
// leaves what the first one holds hanging. Reports of any pointer but the one driving are
// ignored, and a pointer cancelled or taken over while down is ignored until it is lifted or
// pressed again. Moves without a press (a hovering mouse) are taken while no pointer is down.
//
// "mouseDown", "mouseMove" and "mouseUp" go to the object under the pointer (see pointerTarget);
// "click" follows "mouseUp" when press and release found the same object; "mouseOut" goes to the
// object the pointer has just left. A dragged sprite moves before the events of the move go out.
// The dragged sprite hears every release too, even one over something lying above it (and before
// that something does); a release of no pointer held down is none.
// cancel() (a touch taken away by the system, the window losing focus, a second finger) is a
// release where the pointer is, without the click, followed by a plain "pointerCancel" event to
// the stage: whatever lets go on a release lets go on a cancel too. A drag itself goes on until
// whoever started it stops it, so a follower meant to stay on the pointer after the finger lifts
// stays.
#include <memory>
#include <optional>
#include <unordered_set>

#include "runtime/core/TrackedRef.h"
#include "runtime/display/Geometry.h"

namespace rt {

class DisplayObject;
class InteractiveObject;
class Stage;

class PointerInput {
public:
    static constexpr const char* POINTER_CANCEL = "pointerCancel";

    explicit PointerInput(std::shared_ptr<Stage> stage) : stage_(std::move(stage)) {}

    void down(int pointerId, Point stagePoint);
    void move(int pointerId, Point stagePoint);
    void up(int pointerId, Point stagePoint);
    void cancel();

    bool pointerDown() const { return active_.has_value(); }
    // Whether the object under the pointer, or a container of it, asks for the hand cursor.
    bool overHandCursor() const;

private:
    bool accepts(int pointerId) const { return !letGone_.count(pointerId) && (!active_ || *active_ == pointerId); }
    // Moves the pointer and the drag, tells the object left behind; returns the object now under it.
    std::shared_ptr<InteractiveObject> track(Stage& stage, Point p);
    void release(Stage& stage, const std::shared_ptr<InteractiveObject>& target, Point p);
    static void releaseHeld(Stage& stage, const DisplayObject& target, Point p);
    static void send(const std::shared_ptr<InteractiveObject>& target, const char* type, Point p,
                     std::weak_ptr<DisplayObject> related = {});

    std::weak_ptr<Stage> stage_;
    std::optional<int> active_;
    // Pointers let go while still down (cancelled, taken over): theirs no more until they lift.
    std::unordered_set<int> letGone_;
    // Tracked, not weak: either may be an object of a content file unloaded since.
    TrackedRef<InteractiveObject> pressed_;
    TrackedRef<InteractiveObject> over_;
};

}  // namespace rt
