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

// The picture with a clear pixel all round, so that the edge pixels blend into transparency.
cairo_surface_t* padded(cairo_surface_t* picture) {
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(picture) + 2,
                                                      cairo_image_surface_get_height(picture) + 2);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_surface(cr, picture, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(out);
    return out;
}

// The pixels [begin, end) of one row of the warped image whose centres map into the padded
// picture at least half a pixel inside its border. Pixman divides the mapped coordinates as
// unsigned numbers, so a pixel that maps to a negative one samples an arbitrary pixel of the
// picture: thin seams above and below a turned card. Nothing is lost by skipping them: within
// half a pixel of the border bilinear filtering reads only the clear padding.
std::pair<int, int> insideSpan(const ProjectiveMatrix& fromExtent, int row, int width, double pictureW,
                               double pictureH) {
    const auto& v = fromExtent.values();
    const double y = row + 0.5;
    // Each bound is k x + c >= 0 for the pixel centre x: coordinate >= 0.5 w, coordinate <= (size - 0.5) w,
    // and w > 0, with coordinate and w linear in x along the row.
    const double wk = v[6], wc = v[7] * y + v[8];
    double lo = 0.5, hi = width - 0.5;
    auto bound = [&](double k, double c) {
        if (k > 0) lo = std::max(lo, -c / k);
        else if (k < 0) hi = std::min(hi, -c / k);
        else if (c < 0) hi = lo - 1;
    };
    for (int axis = 0; axis < 2; ++axis) {
        const double k = v[axis * 3], c = v[axis * 3 + 1] * y + v[axis * 3 + 2];
        const double size = axis == 0 ? pictureW : pictureH;
        bound(k - 0.5 * wk, c - 0.5 * wc);
        bound((size - 0.5) * wk - k, (size - 0.5) * wc - c);
    }
    bound(wk, wc - 1e-9);
    if (hi < lo) return {0, 0};
    return {int(std::ceil(lo - 0.5)), int(std::floor(hi - 0.5)) + 1};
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
    const ProjectiveMatrix paddedToDevice = ProjectiveMatrix(Matrix::translation(-1, -1)).concat(pictureToDevice);
    auto deviceToPicture = paddedToDevice.inverse();
    if (extent.empty() || bottom <= top || !deviceToPicture) return;
    // Pixel (0, 0) of the warped image is device pixel (extent.x, extent.y). Where a row starts
    // depends on that row alone, never on the part repainted, so that rounding along the row is
    // the same in every repaint.
    const ProjectiveMatrix fromExtent =
        ProjectiveMatrix(Matrix::translation(extent.x, extent.y)).concat(*deviceToPicture);
    pixman_transform_t transform;
    if (!toPixman(fromExtent, extent, transform)) return;

    cairo_surface_flush(picture);
    cairo_surface_t* framed = padded(picture);
    PixmanImage source = wrap(framed);
    pixman_image_set_transform(source.get(), &transform);
    pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(source.get(), PIXMAN_REPEAT_NONE);

    const int rows = bottom - top;
    const double pictureW = cairo_image_surface_get_width(framed), pictureH = cairo_image_surface_get_height(framed);
    cairo_surface_t* warped = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, extent.width, rows);
    PixmanImage target = wrap(warped);
    for (int r = 0; r < rows; ++r) {
        const int row = top - extent.y + r;
        const auto [begin, end] = insideSpan(fromExtent, row, extent.width, pictureW, pictureH);
        if (end > begin)
            pixman_image_composite32(PIXMAN_OP_SRC, source.get(), nullptr, target.get(), begin, row, 0, 0, begin, r,
                                     end - begin, 1);
    }
    target.reset();
    source.reset();
    cairo_surface_destroy(framed);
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
