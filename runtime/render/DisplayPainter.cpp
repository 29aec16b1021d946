#include "runtime/render/DisplayPainter.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/render/DrawingOf.h"
#include "runtime/render/GraphicsPainter.h"
#include "runtime/render/ProjectiveWarp.h"
#include "runtime/render/ShapeRasterCache.h"

namespace rt {

namespace {

// Pictures of turned objects are rasterised at most this many pixels across.
constexpr int MAX_RASTER_SIDE = 4096;

Rectangle intersection(const Rectangle& a, const Rectangle& b) {
    const double x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const double r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
    if (r <= x || btm <= y) return {};
    return {x, y, r - x, btm - y};
}

bool invertible(const Matrix& m) {
    const double det = m.a * m.d - m.b * m.c;
    return det != 0 && std::isfinite(det) && std::isfinite(m.tx) && std::isfinite(m.ty);
}

const std::vector<DisplayObjectContainer::Child>* childrenOf(const DisplayObject& o) {
    auto* c = dynamic_cast<const DisplayObjectContainer*>(&o);
    return c && c->numChildren() > 0 ? &c->children() : nullptr;
}

// One picture or one filled or stroked path: its opacity can be applied while painting it, with
// nothing inside it to show through.
bool paintsInOnePass(const DisplayObject& o) {
    if (o.mask() || childrenOf(o)) return false;
    if (dynamic_cast<const Bitmap*>(&o)) return true;
    const Graphics* g = drawingOf(o);
    return g && g->items().size() <= 1;
}

PixelRect deviceClip(cairo_t* cr) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
    return PixelRect::around(x1, y1, x2 - x1, y2 - y1);
}

void clipToArea(cairo_t* cr, const PixelRect& area) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_restore(cr);
    cairo_clip(cr);
}

// How many device pixels one local unit becomes, at most, along the edges of the local bounds.
double rasterScale(const Rectangle& local, const ProjectiveMatrix& toDevice) {
    const Point c[4] = {{local.x, local.y}, {local.right(), local.y}, {local.right(), local.bottom()},
                        {local.x, local.bottom()}};
    double scale = 0;
    for (int i = 0; i < 4; ++i) {
        const Point a = toDevice.apply(c[i]), b = toDevice.apply(c[(i + 1) % 4]);
        const double localLength = std::hypot(c[(i + 1) % 4].x - c[i].x, c[(i + 1) % 4].y - c[i].y);
        if (localLength > 0) scale = std::max(scale, std::hypot(b.x - a.x, b.y - a.y) / localLength);
    }
    const double side = std::max(local.width, local.height);
    return std::min(scale, MAX_RASTER_SIDE / side);
}

}  // namespace

DisplayPainter::DisplayPainter(cairo_t* cr, const ProjectiveMatrix& rootToDevice, ContentBoundsCache& bounds,
                               Settings settings)
    : cr_(cr), rootToDevice_(rootToDevice), bounds_(bounds), settings_(settings),
      clip_(cr ? deviceClip(cr) : PixelRect{}) {}

void DisplayPainter::paint(const DisplayObject& object, const ProjectiveMatrix& toDevice) {
    paintNode(object, toDevice, false);
}

void DisplayPainter::paintRoot(const DisplayObject& object, const ProjectiveMatrix& toDevice) {
    paintNode(object, toDevice, true);
}

Rectangle DisplayPainter::measure(const DisplayObject& o, const ProjectiveMatrix& toDevice, bool asSource) {
    if (!asSource && (!o.visible() || o.isMask())) return {};
    Rectangle r = ownBounds(o, toDevice);
    if (auto* children = childrenOf(o))
        for (const auto& child : *children) r = r.unionWith(measure(*child, child->localToParent().concat(toDevice)));
    return masked(o, r);
}

Rectangle DisplayPainter::masked(const DisplayObject& o, const Rectangle& deviceBounds) {
    if (!o.mask()) return deviceBounds;
    return intersection(deviceBounds, measure(*o.mask(), maskToDevice(*o.mask()), true));
}

Rectangle DisplayPainter::ownBounds(const DisplayObject& o, const ProjectiveMatrix& toDevice) {
    const Rectangle own = bounds_.of(o);
    return own.isEmpty() ? Rectangle{} : toDevice.transformRect(own);
}

PixelRect DisplayPainter::areaOf(const Rectangle& deviceBounds) const {
    return intersection(withMargin(deviceBounds), clip_);
}

ProjectiveMatrix DisplayPainter::maskToDevice(const DisplayObject& mask) const {
    return mask.concatenatedMatrix().concat(rootToDevice_);
}

void DisplayPainter::paintNode(const DisplayObject& o, const ProjectiveMatrix& toDevice, bool asSource) {
    // The root of a mask or of a snapshot is painted whatever its own visibility and opacity.
    if (!asSource && (!o.visible() || o.isMask() || o.alpha() <= 0)) return;
    if (settings_.leaveOut && settings_.leaveOut->count(&o)) return;
    const double alpha = asSource ? 1 : o.alpha();
    // Painted straight onto the target, each part skips itself where it falls outside the clip:
    // measuring the whole subtree at every level would cost its size times its depth.
    if (toDevice.isAffine() && alpha >= 1 && !o.mask()) {
        if (!areaOf(ownBounds(o, toDevice)).empty()) paintOwn(o, toDevice.affine(), 1);
        paintChildren(o, toDevice);
        return;
    }
    // A group, a mask or a warp needs the extent of everything it holds.
    const Rectangle bounds = measure(o, toDevice, asSource);
    const PixelRect area = areaOf(bounds);
    if (area.empty()) return;
    if (!toDevice.isAffine()) return paintProjected(o, toDevice, withMargin(bounds), area, asSource);
    if (paintsInOnePass(o)) {
        paintOwn(o, toDevice.affine(), alpha);
    } else {
        paintGroup(o, toDevice, alpha, area);
    }
}

void DisplayPainter::paintGroup(const DisplayObject& o, const ProjectiveMatrix& toDevice, double alpha,
                                const PixelRect& area) {
    cairo_save(cr_);
    // The group's surface covers only the object's pixels.
    clipToArea(cr_, area);
    cairo_push_group(cr_);
    paintOwn(o, toDevice.affine(), 1);
    paintChildren(o, toDevice);
    // Groups are popped and used in device space, so their pictures line up with the target.
    cairo_identity_matrix(cr_);
    if (o.mask()) {
        paintMaskedGroup(o, alpha);
    } else {
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, alpha);
    }
    cairo_restore(cr_);
}

void DisplayPainter::paintMaskedGroup(const DisplayObject& o, double alpha) {
    cairo_pattern_t* content = cairo_pop_group(cr_);
    cairo_push_group(cr_);
    paintNode(*o.mask(), maskToDevice(*o.mask()), true);
    cairo_identity_matrix(cr_);
    cairo_pattern_t* coverage = cairo_pop_group(cr_);
    if (alpha < 1) cairo_push_group(cr_);
    cairo_set_source(cr_, content);
    cairo_mask(cr_, coverage);
    if (alpha < 1) {
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, alpha);
    }
    cairo_pattern_destroy(coverage);
    cairo_pattern_destroy(content);
}

void DisplayPainter::paintProjected(const DisplayObject& o, const ProjectiveMatrix& toDevice, const PixelRect& extent,
                                    const PixelRect& visible, bool asSource) {
    // Paint the object flat into a picture of its local bounds, then warp the picture.
    const auto inverse = o.concatenatedMatrix().inverse();
    if (!inverse) return;
    const ProjectiveMatrix rootToLocal = *inverse;
    DisplayPainter flat(nullptr, rootToLocal, bounds_, settings_);
    const Rectangle local = flat.measure(o, ProjectiveMatrix(), asSource);
    const double scale = local.isEmpty() ? 0 : rasterScale(local, toDevice);
    if (!(scale > 0)) return;
    const Matrix toRaster{scale, 0, 0, scale, -local.x * scale, -local.y * scale};
    const int w = std::max(1, int(std::ceil(local.width * scale))), h = std::max(1, int(std::ceil(local.height * scale)));

    cairo_surface_t* raster = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* rcr = cairo_create(raster);
    DisplayPainter(rcr, rootToLocal.concat(ProjectiveMatrix(toRaster)), bounds_, settings_)
        .paintNode(o, ProjectiveMatrix(toRaster), asSource);
    cairo_destroy(rcr);
    const Matrix fromRaster{1 / scale, 0, 0, 1 / scale, local.x, local.y};
    paintWarped(cr_, raster, ProjectiveMatrix(fromRaster).concat(toDevice), extent, visible);
    cairo_surface_destroy(raster);
}

void DisplayPainter::paintChildren(const DisplayObject& o, const ProjectiveMatrix& toDevice) {
    auto* children = childrenOf(o);
    if (!children) return;
    // A listener may not change the tree while it is painted, but keep the objects alive anyway.
    const auto snapshot = *children;
    for (const auto& child : snapshot) paintNode(*child, child->localToParent().concat(toDevice), false);
}

void DisplayPainter::paintOwn(const DisplayObject& o, const Matrix& toDevice, double alpha) {
    // A zero scale shows nothing (and would put Cairo into an error state).
    if (!invertible(toDevice)) return;
    if (auto* bitmap = dynamic_cast<const Bitmap*>(&o)) {
        cairo_matrix_t m{toDevice.a, toDevice.b, toDevice.c, toDevice.d, toDevice.tx, toDevice.ty};
        cairo_set_matrix(cr_, &m);
        paintBitmap(*bitmap, alpha);
    } else if (const Graphics* g = drawingOf(o); g && !g->empty()) {
        paintDrawing(o, *g, toDevice, alpha);
    }
}

void DisplayPainter::paintDrawing(const DisplayObject& o, const Graphics& g, const Matrix& toDevice, double alpha) {
    if (settings_.shapeCache && settings_.shapeCache->paint(cr_, o, g, toDevice, alpha)) return;
    cairo_matrix_t m{toDevice.a, toDevice.b, toDevice.c, toDevice.d, toDevice.tx, toDevice.ty};
    cairo_set_matrix(cr_, &m);
    paintGraphics(cr_, g, alpha);
}

void DisplayPainter::paintBitmap(const Bitmap& b, double alpha) {
    const auto& data = b.bitmapData();
    if (!data || data->disposed()) return;
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(const_cast<unsigned char*>(data->data()), CAIRO_FORMAT_ARGB32,
                                            data->width(), data->height(), data->stride());
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
    const bool smooth = b.smoothing() || settings_.smoothing;
    cairo_pattern_set_filter(pattern, smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // Filtering near the edges repeats the edge pixels instead of fading into nothing.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(cr_, pattern);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, 0, 0, data->width(), data->height());
    if (alpha >= 1) {
        cairo_fill(cr_);
    } else {
        cairo_save(cr_);
        cairo_clip(cr_);
        cairo_paint_with_alpha(cr_, alpha);
        cairo_restore(cr_);
    }
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(surface);
}

}  // namespace rt
