#pragma once
// Whether a control takes a press wherever a child sees it. A grid of sample points is laid over
// the control's own drawing (the pixels it paints, not its bounds); each point that the control
// paints is hit-tested on the stage as the pointer input does, and counts as reached when the
// press lands on the control or on something inside it, so that it bubbles to the control. A
// transparent hit area, an invisible clip or another object lying over the control shows up as
// the object that took the press instead; a painted point off the stage cannot be pressed at all.
//
//   EXPECT_TRUE(testsupport::takesPresses(*stage, *home));          // 90 % of its paint by default
//   testsupport::expectEveryControlTakesPresses(*stage, level);      // every control shown under it
//   auto seen = testsupport::measureControl(*stage, *jug);
//   ADD_FAILURE() << seen.describe();                                // who takes the other presses
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/input/PointerTarget.h"
#include "tests/support/PaintGrid.h"

namespace testsupport {

// The share of a control's paint that a press reaches; 0.9 is the least a control may take.
constexpr double LEAST_PRESSABLE_SHARE = 0.9;
constexpr const char* OFF_THE_STAGE = "(off the stage)";
constexpr const char* NOBODY = "(nothing: the press goes to the stage)";

struct ControlCoverage {
    std::string control;   // the control's name path from the stage
    int painted = 0;       // sample points on what the control paints
    int reached = 0;       // those where a press reaches the control
    std::map<std::string, int> takenBy;  // where the other presses went, by name path
    std::vector<std::shared_ptr<rt::DisplayObject>> takers;  // the objects that took them, each once

    double share() const { return painted ? double(reached) / painted : 0; }
    std::string describe() const {
        std::ostringstream out;
        out << control << " takes a press on " << reached << " of " << painted << " painted points ("
            << std::lround(100 * share()) << " %)";
        for (const auto& [taker, count] : takenBy) out << "; " << count << " taken by " << taker;
        return out.str();
    }
};

// "stage/level/scene/HomeBtn"; an object without a name shows as its class, "<kit::MiniGame>".
inline std::string shownName(const rt::DisplayObject& object) {
    if (!object.name().empty()) return object.name();
    int status = 0;
    char* readable = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
    std::string type = status == 0 && readable ? readable : typeid(object).name();
    std::free(readable);
    return "<" + type + ">";
}

inline std::string namePath(const rt::DisplayObject& object) {
    std::string path = shownName(object);
    for (auto p = object.parent(); p; p = p->parent()) path = shownName(*p) + "/" + path;
    return path;
}

inline bool isWithin(const rt::DisplayObject& object, const rt::DisplayObject& container) {
    for (const rt::DisplayObject* o = &object; o; o = o->parent().get())
        if (o == &container) return true;
    return false;
}

// Every painted point of the control, hit-tested on the stage.
inline ControlCoverage measureControl(const rt::Stage& stage, const rt::DisplayObject& control,
                                      int samplesAcross = 40) {
    ControlCoverage seen;
    seen.control = namePath(control);
    PaintGrid grid = paintGrid(control, samplesAcross);
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            if (!grid.painted(column, row)) continue;
            ++seen.painted;
            rt::Point at = control.localToGlobal(grid.point(column, row));
            if (at.x < 0 || at.y < 0 || at.x >= stage.stageWidth() || at.y >= stage.stageHeight()) {
                ++seen.takenBy[OFF_THE_STAGE];
                continue;
            }
            auto target = rt::pointerTarget(stage, at);
            if (isWithin(*target, control)) {
                ++seen.reached;
                continue;
            }
            ++seen.takenBy[target.get() == &stage ? NOBODY : namePath(*target)];
            if (target.get() != &stage && std::find(seen.takers.begin(), seen.takers.end(), target) == seen.takers.end())
                seen.takers.push_back(target);
        }
    }
    return seen;
}

// Whether a press can reach the object at all: it and its containers are shown, it takes pointer
// input and none of its containers keeps the input from its children.
inline bool reachable(const rt::DisplayObject& object) {
    auto* interactive = dynamic_cast<const rt::InteractiveObject*>(&object);
    if (!interactive || !interactive->mouseEnabled() || !object.visible() || object.alpha() <= 0) return false;
    for (auto p = object.parent(); p; p = p->parent())
        if (!p->visible() || p->alpha() <= 0 || !p->mouseChildren()) return false;
    return true;
}

inline bool listensForPresses(const rt::DisplayObject& object) {
    for (const char* type : {rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_UP, rt::MouseEvent::CLICK})
        if (object.hasEventListener(type)) return true;
    return false;
}

// The controls shown under `root` (root itself left out): every reachable object that listens for
// presses, paints something and holds no such object itself, so a panel that listens for any
// press on it gives way to the buttons inside it.
inline void collectControls(const std::shared_ptr<rt::DisplayObject>& object,
                            std::vector<std::shared_ptr<rt::DisplayObject>>& found, bool isRoot) {
    if (!object->visible()) return;
    std::size_t before = found.size();
    if (auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(object))
        for (int i = 0; i < container->numChildren(); ++i) collectControls(container->getChildAt(i), found, false);
    bool control = !isRoot && found.size() == before && listensForPresses(*object) && reachable(*object);
    if (control && paintsSomething(*object)) found.push_back(object);
}

inline std::vector<std::shared_ptr<rt::DisplayObject>> controlsShown(const std::shared_ptr<rt::DisplayObject>& root) {
    std::vector<std::shared_ptr<rt::DisplayObject>> found;
    collectControls(root, found, true);
    return found;
}

// For EXPECT_TRUE: the control paints something, and a press reaches it on at least `atLeast` of it.
inline testing::AssertionResult takesPresses(const rt::Stage& stage, const rt::DisplayObject& control,
                                             double atLeast = LEAST_PRESSABLE_SHARE) {
    ControlCoverage seen = measureControl(stage, control);
    if (seen.painted == 0) return testing::AssertionFailure() << seen.control << " paints nothing on the stage";
    if (seen.share() < atLeast) return testing::AssertionFailure() << seen.describe();
    return testing::AssertionSuccess() << seen.describe();
}

// Every control shown under `root` takes presses, and there is at least one.
inline void expectEveryControlTakesPresses(const rt::Stage& stage, const std::shared_ptr<rt::DisplayObject>& root) {
    auto controls = controlsShown(root);
    EXPECT_FALSE(controls.empty()) << namePath(*root) << " shows no control";
    for (const auto& control : controls) EXPECT_TRUE(takesPresses(stage, *control));
}

}  // namespace testsupport
