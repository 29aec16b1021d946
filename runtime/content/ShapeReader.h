#pragma once
// Reads an inline shape of a symbol library: a list of items painted in order, each with exactly
// one outline, an optional "fill" and an optional "stroke" (at least one of the two):
//
//   {"rect": [x, y, width, height], "corner": 8}          corner: a diameter, or [width, height]
//   {"ellipse": [x, y, width, height]}   {"circle": [cx, cy, r]}
//   {"polygon": [x1, y1, x2, y2, x3, y3, ...]}             closed
//   {"path": "M0 0 L10 0 Q15 5 10 10 Z"}                   SVG path data without arcs
//
//   "fill": "#f80" | "#ff8800" | {"color": "#ff8800", "alpha": 0.5}
//         | {"linear": ["#fff", {"color": "#f80", "alpha": 1, "ratio": 255}], "box": [x, y, w, h], "rotation": 90}
//         | {"radial": [...stops], "box": [x, y, w, h], "focal": 0.3}   box: the outline's bounds by default
//   "stroke": "#333" | {"width": 2, "color": "#333", "alpha": 1}
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/content/ContentProblems.h"
#include "runtime/content/ShapeDefinition.h"

namespace rt {

ShapeDefinition readShape(const nlohmann::json& node, const std::string& pointer, const std::string& symbol,
                          ContentProblems& problems);

}  // namespace rt
