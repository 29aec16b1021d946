#pragma once
// SVG path data ("M 0 0 L 10 0 Q 15 5 10 10 Z") as drawing steps. Absolute and relative move,
// line, horizontal, vertical, cubic, smooth cubic, quadratic, smooth quadratic and close commands;
// arcs are not supported (draw them as curves).
#include <string_view>
#include <vector>

#include "runtime/content/ShapeDefinition.h"

namespace rt {

// Throws std::invalid_argument naming the character position of the first fault.
std::vector<DrawStep> parseSvgPath(std::string_view data);

}  // namespace rt
