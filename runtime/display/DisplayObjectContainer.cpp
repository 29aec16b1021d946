/*
 * Keeps the ordered child list and moves objects between trees. Adding goes through addChildAt and
 * removal through removeChildAt, which keep the list, the child's parent link and the stage
 * pointer of its whole subtree in agreement. Both dispatch events whose listeners may change the
 * tree again, so the state is checked anew after such calls. Bounds and hit queries recurse
 * through the children with their matrices chained.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "runtime/display/Stage.h"

namespace rt {

// Children may outlive the container through other owners, so their stage pointers, which are raw,
// are cleared down the subtree. No removal events are sent.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& child : children_) {
        child->parent_.reset();
        child->setStageOfTree(nullptr);
    }
}

namespace {
// The object and all its descendants, parents before children.
void collect(const std::shared_ptr<DisplayObject>& o, std::vector<std::shared_ptr<DisplayObject>>& out) {
    out.push_back(o);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(o.get()))
        for (const auto& child : c->children()) collect(child, out);
}
}  // namespace

// Runs over the whole subtree so that rawStage() needs no walk up the parents. It sends no events;
// the notify methods do that separately.
void DisplayObject::setStageOfTree(Stage* stage) {
    stage_ = stage;
    // A notice pending at the old stage's renderer says nothing to the new one's.
    dirty_ = false;
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(this))
        for (const auto& child : c->children()) child->setStageOfTree(stage);
}

// Insertion passes numChildren() as the last index, lookups pass one less, so an empty container
// refuses every lookup.
void DisplayObjectContainer::checkIndex(int index, int last) const {
    if (index < 0 || index > last)
        throw std::out_of_range("child index " + std::to_string(index) + " is outside 0.." + std::to_string(last));
}

int DisplayObjectContainer::indexOf(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

DisplayObjectContainer::Child DisplayObjectContainer::addChild(Child child) {
    // An object that is already a child takes no new slot: with three children, adding one of them
    // again moves it to index 2, while a new one goes to 3.
    int top = child && child->parent().get() == this ? numChildren() - 1 : numChildren();
    return addChildAt(std::move(child), top);
}

DisplayObjectContainer::Child DisplayObjectContainer::addChildAt(Child child, int index) {
    if (!child) throw std::invalid_argument("cannot add a null child");
    if (dynamic_cast<Stage*>(child.get())) throw std::invalid_argument("the stage cannot be added as a child");
    auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get());
    // contains() also returns true for the object itself. A cycle would make the parent walks
    // endless and the strong child links keep each other alive.
    if (asContainer && asContainer->contains(this))
        throw std::invalid_argument("an object cannot be added as a child of itself or one of its descendants");
    if (child->parent().get() == this) {
        setChildIndex(child, index);
        return child;
    }
    checkIndex(index, numChildren());
    child->prepareForTree();
    // Besides supplying the parent link, this keeps the container alive while listeners run. It
    // throws if no shared_ptr owns the container, so children cannot be added in a constructor.
    auto me = std::static_pointer_cast<DisplayObjectContainer>(shared_from_this());
    if (auto old = child->parent()) old->removeChild(child);
    // Listeners of the removal may have given the child a new parent; inserting it here as well
    // would put it in two lists.
    if (child->parent())
        throw std::logic_error("a child was added elsewhere while being taken out of its old parent");
    index = std::min(index, numChildren());  // listeners of the removal may have changed this container
    children_.insert(children_.begin() + index, child);
    child->parent_ = me;
    // Parent and stage are set before any event goes out, so listeners see the finished tree. This
    // also clears the pending flag, without which the changed() below could be swallowed.
    child->setStageOfTree(stage_);
    // What changed on the screen is where the child shows, not the whole container.
    child->changed();
    child->dispatchEvent(Event(Event::ADDED, true));
    if (stage_) notifyAddedToStage(child);
    return child;
}

// Works on a list of shared pointers collected beforehand, so listeners may rearrange the tree.
// Objects they take off the stage are skipped by the rawStage() check, and the flag is set before
// dispatching so that a nested call does not notify the same object twice.
void DisplayObjectContainer::notifyAddedToStage(const Child& child) {
    std::vector<Child> all;
    collect(child, all);
    for (const auto& o : all) {
        if (o->stageNotified_ || !o->rawStage()) continue;
        o->stageNotified_ = true;
        o->dispatchEvent(Event(Event::ADDED_TO_STAGE));
    }
}

void DisplayObjectContainer::notifyRemovedFromStage(const Child& child) {
    std::vector<Child> all;
    collect(child, all);
    for (const auto& o : all) {
        if (!o->stageNotified_) continue;
        // Cleared before the dispatch, so a listener that removes the object again causes no
        // second event.
        o->stageNotified_ = false;
        o->dispatchEvent(Event(Event::REMOVED_FROM_STAGE));
    }
}

// Drops the stage from all descendants without events, leaving the container itself alone. With
// the flag cleared, a later addition to a stage is announced again.
void DisplayObjectContainer::forgetStageOfChildren() {
    std::vector<Child> all;
    for (const auto& c : children_) collect(c, all);
    for (const auto& o : all) {
        o->stageNotified_ = false;
        o->stage_ = nullptr;
    }
}

DisplayObjectContainer::Child DisplayObjectContainer::removeChild(const Child& child) {
    int i = child ? indexOf(child.get()) : -1;
    if (i < 0) throw std::invalid_argument("the object to remove is not a child of this container");
    return removeChildAt(i);
}

DisplayObjectContainer::Child DisplayObjectContainer::removeChildAt(int index) {
    checkIndex(index, numChildren() - 1);
    Child child = children_[index];
    auto keepAlive = shared_from_this();
    // The events go out while the child is still attached, so listeners can still reach its parent
    // and stage.
    child->dispatchEvent(Event(Event::REMOVED, true));
    if (stage_) notifyRemovedFromStage(child);
    // The index passed in may be out of date by now, so the child is searched for again.
    int now = indexOf(child.get());  // listeners may have moved or removed it already
    if (now < 0) return child;
    children_.erase(children_.begin() + now);
    child->parent_.reset();
    Stage* left = stage_;
    child->setStageOfTree(nullptr);
    // Told after the child is detached; the child's own stage pointer is already null at this
    // point.
    if (left) left->childLeft(*child, *this);
    return child;
}

// Both ends are included and a large end is cut: with four children, (1, 100) removes indexes 1 to
// 3. An empty range does nothing, but a negative begin within a non-empty range throws.
void DisplayObjectContainer::removeChildren(int begin, int end) {
    end = std::min(end, numChildren() - 1);
    if (begin > end) return;
    checkIndex(begin, numChildren() - 1);
    std::vector<Child> leaving(children_.begin() + begin, children_.begin() + end + 1);
    // Works from a copy of the range, because listeners may already have removed some of these
    // children.
    for (const auto& c : leaving)
        if (indexOf(c.get()) >= 0) removeChild(c);
}

DisplayObjectContainer::Child DisplayObjectContainer::getChildAt(int index) const {
    checkIndex(index, numChildren() - 1);
    return children_[index];
}

DisplayObjectContainer::Child DisplayObjectContainer::getChildByName(const std::string& name) const {
    // With duplicate names the first in child order wins.
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
    int i = indexOf(&child);
    if (i < 0) throw std::invalid_argument("the object is not a child of this container");
    return i;
}

void DisplayObjectContainer::setChildIndex(const Child& child, int index) {
    int from = getChildIndex(*child);
    checkIndex(index, numChildren() - 1);
    if (from == index) return;
    // The argument may refer to the very slot erased below, so a copy is taken first. The index
    // counts in the final list: moving a to 2 in [a, b, c] gives [b, c, a].
    Child keep = child;
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
    keep->changed();
}

void DisplayObjectContainer::swapChildren(const Child& a, const Child& b) {
    swapChildrenAt(getChildIndex(*a), getChildIndex(*b));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    checkIndex(a, numChildren() - 1);
    checkIndex(b, numChildren() - 1);
    if (a == b) return;
    std::swap(children_[a], children_[b]);
    children_[a]->changed();
    children_[b]->changed();
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o;) {
        if (o == this) return true;
        auto p = o->parent_.lock();
        o = p.get();  // each ancestor is held by its own parent
    }
    return false;
}

// The container's mask limits its children too, so it is tested first. Children used as masks are
// skipped here, although insideMask can still ask them directly.
bool DisplayObjectContainer::hitsContent(Point local) const {
    if (!insideMask(local)) return false;
    if (contentHitTest(local)) return true;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const DisplayObject& c = **it;
        if (!c.visible() || c.isMask()) continue;
        // A child squashed to zero scale has no inverse and cannot be hit.
        auto toChild = c.localToParent().inverse();
        if (toChild && c.hitsContent(toChild->apply(local))) return true;
    }
    return false;
}

Rectangle DisplayObjectContainer::boundsThrough(const ProjectiveMatrix& toSpace, bool withStrokes) const {
    Rectangle r = DisplayObject::boundsThrough(toSpace, withStrokes);
    // Each child's content is mapped straight to the target space instead of boxing it level by
    // level. A 100-unit square turned by 45 degrees in a parent turned by -45 measures 100; boxing
    // at each level would give 200. Hidden children and masks are counted too.
    for (const auto& c : children_) r = r.unionWith(c->boundsThrough(c->localToParent().concat(toSpace), withStrokes));
    return r;
}

}  // namespace rt
