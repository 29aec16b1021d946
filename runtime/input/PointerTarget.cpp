/*
 * Finds who takes a pointer event by walking the display tree from front to back, turning the
 * point into each child's coordinates on the way down. A Probe brings the answer back up: a hit
 * without a target is still looking for a container to claim it.
 */
#include "runtime/input/PointerTarget.h"

#include "runtime/display/Stage.h"

namespace rt {

namespace {
// hit: something painted is under the point; target: who takes it (nobody yet when the hit is on
// a Shape or Bitmap, whose container decides).
struct Probe {
    bool hit = false;
    std::shared_ptr<InteractiveObject> target;
};

std::shared_ptr<InteractiveObject> asTarget(const DisplayObjectContainer& c) {
    return std::static_pointer_cast<InteractiveObject>(const_cast<DisplayObjectContainer&>(c).self());
}

Probe probe(const DisplayObject& o, Point local);

Probe probeContainer(const DisplayObjectContainer& c, Point local) {
    if (!c.mouseChildren()) {
        if (c.mouseEnabled() && c.hitsContent(local)) return {true, asTarget(c)};
        return {};
    }
    const auto& children = c.children();
    // Children are drawn in order, so the last one lies in front and is asked first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const DisplayObject& child = **it;
        if (!child.visible() || child.isMask()) continue;
        auto toChild = child.localToParent().inverse();
        // A transform without an inverse, such as a scale of 0, leaves no point to test.
        if (!toChild) continue;
        Probe p = probe(child, toChild->apply(local));
        if (p.target) return p;
        // With mouseEnabled off the hit is dropped and the loop goes on: a button behind a Bitmap
        // in such a container still gets the event.
        if (p.hit && c.mouseEnabled()) return {true, asTarget(c)};
    }
    if (c.mouseEnabled() && c.contentHitTest(local)) return {true, asTarget(c)};
    return {};
}

Probe probe(const DisplayObject& o, Point local) {
    if (!o.insideMask(local)) return {};
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o)) return probeContainer(*c, local);
    return {o.hitsContent(local), nullptr};
}
}  // namespace

std::shared_ptr<InteractiveObject> pointerTarget(const Stage& stage, Point stagePoint) {
    Probe p = probeContainer(stage, stagePoint);
    return p.target ? p.target : asTarget(stage);
}

}  // namespace rt
