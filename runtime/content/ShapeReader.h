#pragma once
// Reads an inline shape of a symbol library: a list of items, each with exactly one outline
// ("rect", "ellipse", "circle", "polygon", "path"), an optional "fill" and an optional "stroke".
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/content/ContentProblems.h"
#include "runtime/content/ShapeDefinition.h"

namespace rt {

ShapeDefinition readShape(const nlohmann::json& node, const std::string& pointer, const std::string& symbol,
                          ContentProblems& problems);

}  // namespace rt
