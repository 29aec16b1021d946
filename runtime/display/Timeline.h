#pragma once
// The authored timeline of a clip: frames from 1, each with an optional label, an optional stop
// mark (the clip stops when its playhead arrives there) and the children placed on it, bottom to
// top. The symbol library fills it from content; a clip can also be given one built in code.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt {

class DisplayObject;

struct ChildPlacement {
    // The instance name given to the child (found with getChildByName); may be empty.
    std::string name;
    // What the child is (a library symbol name, an inline shape's id). A placement with the same
    // key and symbol on consecutive frames is one and the same child.
    std::string symbol;
    std::function<std::shared_ptr<DisplayObject>()> make;
    Matrix matrix;
    double alpha = 1;
    bool visible = true;

    // The child's identity across frames: its name, or its place in the frame when unnamed.
    std::string key(std::size_t indexInFrame) const {
        return name.empty() ? "#" + std::to_string(indexInFrame) : name;
    }
};

struct TimelineFrame {
    std::string label;
    bool stop = false;
    std::vector<ChildPlacement> placements;
};

struct Timeline {
    std::vector<TimelineFrame> frames;
};

}  // namespace rt
