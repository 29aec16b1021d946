#include "runtime/input/PointerInput.h"

#include <unordered_set>

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/Drag.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/input/PointerTarget.h"

namespace rt {

void PointerInput::send(const std::shared_ptr<InteractiveObject>& target, const char* type, Point p,
                        std::weak_ptr<DisplayObject> related) {
    MouseEvent e(type, p, target->globalToLocal(p), std::move(related));
    target->dispatchEvent(e);
}

std::shared_ptr<InteractiveObject> PointerInput::track(Stage& stage, Point p) {
    // Only a moving pointer drags: a press or release where the pointer already is must not pull
    // the dragged object back over whatever else moved it meanwhile (a tween, say).
    bool moved = stage.pointerPosition() != p;
    stage.setPointerPosition(p);
    if (moved) Drag::instance().follow(stage, p);
    auto target = pointerTarget(stage, p);
    auto left = over_.lock();
    over_ = target;
    if (left && left != target && left->stage().get() == &stage) send(left, MouseEvent::MOUSE_OUT, p, target);
    return target;
}

// A finger pressed while another is held takes over: the held one lets go where it stands, as on
// a cancel, so that whatever it holds is let go with the same end state as a release.
void PointerInput::down(int pointerId, Point p) {
    auto stage = stage_.lock();
    if (!stage) return;
    letGone_.erase(pointerId);
    if (active_ && *active_ != pointerId) cancel();
    active_ = pointerId;
    auto target = track(*stage, p);
    pressed_ = target;
    send(target, MouseEvent::MOUSE_DOWN, p);
}

void PointerInput::move(int pointerId, Point p) {
    auto stage = stage_.lock();
    if (!stage || !accepts(pointerId)) return;
    send(track(*stage, p), MouseEvent::MOUSE_MOVE, p);
}

void PointerInput::up(int pointerId, Point p) {
    auto stage = stage_.lock();
    if (letGone_.erase(pointerId) || !stage || !active_ || *active_ != pointerId) return;
    active_.reset();
    auto target = track(*stage, p);
    bool click = pressed_.lock() == target;
    pressed_.reset();
    release(*stage, target, p);
    if (click && target->stage() == stage) send(target, MouseEvent::CLICK, p);
}

void PointerInput::cancel() {
    auto stage = stage_.lock();
    bool wasDown = active_.has_value();
    if (wasDown) letGone_.insert(*active_);
    active_.reset();
    pressed_.reset();
    if (!stage) return;
    if (wasDown) {
        Point p = stage->pointerPosition();
        release(*stage, pointerTarget(*stage, p), p);
    }
    stage->dispatchEvent(Event(POINTER_CANCEL));
}

void PointerInput::release(Stage& stage, const std::shared_ptr<InteractiveObject>& target, Point p) {
    releaseHeld(stage, *target, p);
    send(target, MouseEvent::MOUSE_UP, p);
}

// The sprite dragged hears the release wherever the finger is lifted: over a part lying above it
// the release would otherwise reach only that part, and the sprite would stay on the finger. It
// hears it first, so that what lies under the finger finds nothing held. Each object hears one
// release: this one stops short of the first container that the ordinary one reaches as well.
void PointerInput::releaseHeld(Stage& stage, const DisplayObject& target, Point p) {
    auto held = Drag::instance().target();
    if (!held || held->stage().get() != &stage) return;
    std::unordered_set<const DisplayObject*> reached;
    for (const DisplayObject* o = &target; o; o = o->parent().get()) reached.insert(o);
    if (reached.count(held.get())) return;
    auto joint = held->parent();
    while (joint && !reached.count(joint.get())) joint = joint->parent();
    MouseEvent e(MouseEvent::MOUSE_UP, p, held->globalToLocal(p));
    held->dispatchEventBelow(e, joint.get());
}

bool PointerInput::overHandCursor() const {
    for (std::shared_ptr<DisplayObject> o = over_.lock(); o; o = o->parent())
        if (auto* i = dynamic_cast<InteractiveObject*>(o.get()); i && i->useHandCursor()) return true;
    return false;
}

}  // namespace rt
