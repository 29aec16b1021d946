/*
 * Drives one pointer, id 0, by feeding presses, moves and releases into a PointerInput. The calls
 * that take a name find the object, take the centre of its bounds and hand that point to the
 * coordinate calls. The event therefore goes to whatever takes the pointer at that point, which
 * need not be the named object.
 */
#include "runtime/input/PointerDriver.h"

#include <stdexcept>

#include "runtime/display/Stage.h"

namespace rt {

namespace {
constexpr int DRIVER_POINTER = 0;

// The container passed in is not compared itself, so the stage's own name is not found.
std::shared_ptr<DisplayObject> findIn(const DisplayObjectContainer& c, const std::string& name) {
    for (const auto& child : c.children()) {
        if (child->name() == name) return child;
        if (auto* sub = dynamic_cast<const DisplayObjectContainer*>(child.get()))
            if (auto found = findIn(*sub, name)) return found;
    }
    return nullptr;
}
}  // namespace

PointerDriver::PointerDriver(std::shared_ptr<Stage> stage) : stage_(stage), input_(stage) {}

void PointerDriver::press(double x, double y) { input_.down(DRIVER_POINTER, {x, y}); }
void PointerDriver::move(double x, double y) { input_.move(DRIVER_POINTER, {x, y}); }
void PointerDriver::release(double x, double y) { input_.up(DRIVER_POINTER, {x, y}); }

void PointerDriver::click(double x, double y) {
    // Both go to one point, so a click event follows unless a mouseDown listener changes what lies
    // there.
    press(x, y);
    release(x, y);
}

std::shared_ptr<DisplayObject> PointerDriver::find(const std::string& name) const {
    auto stage = stage_.lock();
    // A stage already destroyed ends in the same exception as an unknown name.
    auto found = stage ? findIn(*stage, name) : nullptr;
    if (!found) throw std::invalid_argument("no display object named '" + name + "' on the stage");
    return found;
}

Point PointerDriver::centreOf(const std::string& name) const { return find(name)->getBounds(nullptr).center(); }

void PointerDriver::pressOn(const std::string& name) {
    Point p = centreOf(name);
    press(p.x, p.y);
}
void PointerDriver::moveTo(const std::string& name) {
    Point p = centreOf(name);
    move(p.x, p.y);
}
void PointerDriver::releaseOn(const std::string& name) {
    Point p = centreOf(name);
    release(p.x, p.y);
}
void PointerDriver::clickOn(const std::string& name) {
    Point p = centreOf(name);
    click(p.x, p.y);
}

}  // namespace rt
