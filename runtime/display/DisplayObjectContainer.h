#pragma once
// A display object with children, drawn in order (the last child on top).
//
// Notices: adding a child sends it "added" (bubbling); when the container is on the stage the
// child and every descendant then get "addedToStage". Removing sends "removed" (bubbling) and, on
// the stage, "removedFromStage" to the child and every descendant, while they are still in place.
// Moving a child within its own container (bring to front included) sends nothing. Listeners may
// change the tree during any notice: an object gets each stage notice once per stay on the stage.
#include <climits>
#include <memory>
#include <vector>

#include "runtime/display/InteractiveObject.h"

namespace rt {

class DisplayObjectContainer : public InteractiveObject {
public:
    using Child = std::shared_ptr<DisplayObject>;

    DisplayObjectContainer() = default;
    // Children that others keep let go of their way back here first: the container's own
    // bookkeeping may live in a content file that is unmapped before they die.
    ~DisplayObjectContainer() override;

    // Throws std::invalid_argument for a null child, the stage, this container or one of its
    // ancestors. Adding a child of another container takes it out of that one first.
    Child addChild(Child child);
    // Throws std::out_of_range for an index outside 0..numChildren.
    Child addChildAt(Child child, int index);
    // Throws std::invalid_argument when `child` is not a child of this container.
    Child removeChild(const Child& child);
    Child removeChildAt(int index);
    // Removes the children from `begin` to `end` inclusive (all by default).
    void removeChildren(int begin = 0, int end = INT_MAX);

    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<Child>& children() const { return children_; }
    Child getChildAt(int index) const;
    // The first child with that instance name, or nullptr.
    Child getChildByName(const std::string& name) const;
    int getChildIndex(const DisplayObject& child) const;
    void setChildIndex(const Child& child, int index);
    void swapChildren(const Child& a, const Child& b);
    void swapChildrenAt(int a, int b);
    // True for this container itself and for any of its descendants.
    bool contains(const DisplayObject* object) const;

    // Off: the children take no pointer events of their own; what they paint counts as this container's.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    bool hitsContent(Point local) const override;

protected:
    // For a stage going away: its tree is off the stage from now on, without notices.
    void forgetStageOfChildren();
    Rectangle boundsThrough(const ProjectiveMatrix& toSpace, bool withStrokes) const override;

private:
    void checkIndex(int index, int last) const;
    int indexOf(const DisplayObject* child) const;
    static void notifyAddedToStage(const Child& child);
    static void notifyRemovedFromStage(const Child& child);

    std::vector<Child> children_;
    bool mouseChildren_ = true;
};

}  // namespace rt
