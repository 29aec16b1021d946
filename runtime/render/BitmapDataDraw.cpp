// BitmapData::draw lives with the renderer: the display tree declares it, Cairo paints it.
#include <cairo.h>

#include <memory>
#include <stdexcept>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/render/ContentBoundsCache.h"
#include "runtime/render/DisplayPainter.h"

namespace rt {

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, bool smoothing) {
    if (disposed()) throw std::invalid_argument("cannot draw into a disposed bitmap");
    auto rootToSource = source.concatenatedMatrix().inverse();
    if (!rootToSource) return;  // the source has a zero scale somewhere above it: masks could not be placed
    // Freed however the painting ends: the code of an object may fail while it is measured.
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create_for_data(data(), CAIRO_FORMAT_ARGB32, width(), height(), stride()),
        cairo_surface_destroy);
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(surface.get()), cairo_destroy);
    // Shared by every snapshot (one thread): measuring each drawing again would cost more than painting it.
    static ContentBoundsCache bounds;
    const ProjectiveMatrix toDevice(matrix);
    touch();
    DisplayPainter(cr.get(), rootToSource->concat(toDevice), bounds, {smoothing, nullptr}).paintRoot(source, toDevice);
}

}  // namespace rt
