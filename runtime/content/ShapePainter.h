#pragma once
#include "runtime/content/ShapeDefinition.h"
#include "runtime/display/Graphics.h"

namespace rt {

// Draws an inline shape of a symbol library with the drawing commands of `g`.
void paintShape(const ShapeDefinition& shape, Graphics& g);

}  // namespace rt
