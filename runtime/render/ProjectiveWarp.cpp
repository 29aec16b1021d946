#include "runtime/render/ProjectiveWarp.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace rt {

namespace {

constexpr int MAX_EXTENT = 16384;

struct PixmanImageDeleter {
    void operator()(pixman_image_t* i) const { pixman_image_unref(i); }
};
using PixmanImage = std::unique_ptr<pixman_image_t, PixmanImageDeleter>;

PixmanImage wrap(cairo_surface_t* s) {
    return PixmanImage(pixman_image_create_bits(PIXMAN_a8r8g8b8, cairo_image_surface_get_width(s),
                                                cairo_image_surface_get_height(s),
                                                reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s)),
                                                cairo_image_surface_get_stride(s)));
}

// Pixman takes the destination-to-source map in 16.16 fixed point, and so are the mapped points'
// homogeneous coordinates, which must stay below 32768. The map is homogeneous: scaled so that w is
// 1 at the middle of the area, the mapped points are picture coordinates.
bool toPixman(const ProjectiveMatrix& m, const PixelRect& area, pixman_transform_t& out) {
    const auto& v = m.values();
    const double w = v[6] * area.width / 2.0 + v[7] * area.height / 2.0 + v[8];
    if (!(w > 0) || !std::isfinite(w)) return false;
    pixman_f_transform f;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) f.m[r][c] = v[r * 3 + c] / w;
    return pixman_transform_from_pixman_f_transform(&out, &f);
}

// The part of one axis that is resampled: the whole extent, so that every pixel comes out the same
// however the visible part is cut, unless an object brought close to the viewer projects to more
// than pixman's 16-bit coordinates hold; then only the visible part.
std::pair<int, int> resampled(int extentStart, int extentLength, int visibleStart, int visibleLength) {
    if (extentLength <= MAX_EXTENT) return {extentStart, extentLength};
    const int start = std::max(extentStart, visibleStart);
    return {start, std::min(extentStart + extentLength, visibleStart + visibleLength) - start};
}

}  // namespace

void paintWarped(cairo_t* cr, cairo_surface_t* picture, const ProjectiveMatrix& pictureToDevice,
                 const PixelRect& wholeExtent, const PixelRect& visible) {
    const auto [x, width] = resampled(wholeExtent.x, wholeExtent.width, visible.x, visible.width);
    const auto [y, height] = resampled(wholeExtent.y, wholeExtent.height, visible.y, visible.height);
    const PixelRect extent{x, y, width, height};
    const int top = std::max(extent.y, visible.y), bottom = std::min(extent.bottom(), visible.bottom());
    auto deviceToPicture = pictureToDevice.inverse();
    if (extent.empty() || bottom <= top || !deviceToPicture) return;
    // Pixel (0, 0) of the warped image is device pixel (extent.x, extent.y). Pixman steps along each
    // row from its first pixel, so rows always span the whole extent.
    const ProjectiveMatrix fromExtent =
        ProjectiveMatrix(Matrix::translation(extent.x, extent.y)).concat(*deviceToPicture);
    pixman_transform_t transform;
    if (!toPixman(fromExtent, extent, transform)) return;

    cairo_surface_flush(picture);
    PixmanImage source = wrap(picture);
    pixman_image_set_transform(source.get(), &transform);
    pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(source.get(), PIXMAN_REPEAT_NONE);

    const int rows = bottom - top;
    cairo_surface_t* warped = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, extent.width, rows);
    PixmanImage target = wrap(warped);
    pixman_image_composite32(PIXMAN_OP_SRC, source.get(), nullptr, target.get(), 0, top - extent.y, 0, 0, 0, 0,
                             extent.width, rows);
    target.reset();
    cairo_surface_mark_dirty(warped);

    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, warped, extent.x, top);
    cairo_rectangle(cr, extent.x, top, extent.width, rows);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(warped);
}

}  // namespace rt
