#include "runtime/render/ShapeRasterCache.h"

#include <cmath>

#include "runtime/render/GraphicsPainter.h"

namespace rt {

namespace {

bool sameOwner(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

ShapeRasterCache::~ShapeRasterCache() { clear(); }

void ShapeRasterCache::clear() {
    for (auto& [key, e] : entries_) release(e);
    entries_.clear();
    totalPixels_ = 0;
}

void ShapeRasterCache::release(Entry& e) {
    if (e.raster) cairo_surface_destroy(e.raster);
    totalPixels_ -= e.pixels;
    e.raster = nullptr;
    e.pixels = 0;
}

bool ShapeRasterCache::matches(const Entry& e, const DisplayObject& owner, const Graphics& g, const Matrix& m) const {
    return e.raster && !e.owner.expired() && sameOwner(e.owner, owner.lifeToken()) && e.version == g.version() &&
           e.a == m.a && e.b == m.b && e.c == m.c && e.d == m.d;
}

bool ShapeRasterCache::rasterise(Entry& e, const Graphics& g, const Matrix& toDevice) {
    release(e);
    const Matrix linear{toDevice.a, toDevice.b, toDevice.c, toDevice.d, 0, 0};
    const Rectangle device = linear.transformRect(g.bounds(true));
    if (device.isEmpty()) return false;
    // A pixel of margin on each side keeps the antialiased edges.
    const double left = std::floor(device.x) - 1, top = std::floor(device.y) - 1;
    const int w = int(std::ceil(device.right()) + 1 - left), h = int(std::ceil(device.bottom()) + 1 - top);
    if (long(w) * h > MAX_RASTER_PIXELS) return false;
    e.raster = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(e.raster);
    const cairo_matrix_t m{linear.a, linear.b, linear.c, linear.d, -left, -top};
    cairo_set_matrix(cr, &m);
    paintGraphics(cr, g, 1);
    cairo_destroy(cr);
    e.anchor = {-left, -top};
    e.pixels = long(w) * h;
    e.version = g.version();
    e.a = linear.a, e.b = linear.b, e.c = linear.c, e.d = linear.d;
    totalPixels_ += e.pixels;
    ++rasterisations_;
    return true;
}

bool ShapeRasterCache::paint(cairo_t* cr, const DisplayObject& owner, const Graphics& g, const Matrix& toDevice,
                             double alpha) {
    auto life = owner.lifeToken();
    if (totalPixels_ > MAX_TOTAL_PIXELS) prune();
    Entry& e = entries_[&owner];
    if (!matches(e, owner, g, toDevice)) {
        e.owner = life;
        if (!rasterise(e, g, toDevice)) {
            entries_.erase(&owner);
            return false;
        }
    }
    const double x = std::round(toDevice.tx - e.anchor.x), y = std::round(toDevice.ty - e.anchor.y);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, e.raster, x, y);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, cairo_image_surface_get_width(e.raster), cairo_image_surface_get_height(e.raster));
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    return true;
}

void ShapeRasterCache::prune() {
    // Dead objects first; when that is not enough, start afresh (the next frames rebuild what is shown).
    for (auto it = entries_.begin(); it != entries_.end();)
        if (it->second.owner.expired()) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    if (totalPixels_ > MAX_TOTAL_PIXELS) clear();
}

}  // namespace rt
