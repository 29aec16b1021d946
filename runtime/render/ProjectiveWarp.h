#pragma once
// Draws a flat picture through a projective map: what a card turned about the vertical axis looks
// like on the screen, a true trapezoid with foreshortening rather than a horizontal squash. Cairo
// only knows affine maps, so pixman, which Cairo is built on, resamples the picture.
#include <cairo.h>

#include "runtime/display/ProjectiveMatrix.h"
#include "runtime/render/DamageRegion.h"

namespace rt {

// Paints `picture` (an ARGB32 image surface) over the context's device space, mapped by
// `pictureToDevice`, with bilinear filtering: the rows of `visible` (device pixels) of the
// picture's whole `extent`. Every pixel comes out the same however the extent is cut into rows,
// so partial repaints match full ones.
void paintWarped(cairo_t* cr, cairo_surface_t* picture, const ProjectiveMatrix& pictureToDevice,
                 const PixelRect& extent, const PixelRect& visible);

}  // namespace rt
