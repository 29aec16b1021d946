#pragma once
// Paints the items of a vector drawing into a Cairo context in the context's current user space.
#include <cairo.h>

#include "runtime/display/Graphics.h"

namespace rt {

// `alpha` multiplies every item's own opacity.
void paintGraphics(cairo_t* cr, const Graphics& graphics, double alpha = 1);

}  // namespace rt
