#pragma once
// Replays Graphics paths into a Cairo context: used by the renderer to paint and by Graphics to
// measure bounds and test points.
#include <cairo.h>

#include "runtime/display/GraphicsItem.h"

namespace rt {

// Appends the path to the context's current path.
void appendPath(cairo_t* cr, const Path& path);
// Sets the fill rule, line width, caps and joins an item is painted with.
void applyItemGeometry(cairo_t* cr, const GraphicsItem& item);

}  // namespace rt
