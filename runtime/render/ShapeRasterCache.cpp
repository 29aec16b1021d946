/*
 * Painting looks up the owner's raster, asks how its scale compares with the one wanted, and
 * either reuses it or frees it, makes room and rasterises again before copying to the target. Each
 * raster painted is stamped with the frame number, and eviction skips the current number, so
 * beginFrame has to run between frames or nothing painted since could be evicted. The pixel total
 * changes only together with the rasters it counts.
 */
#include "runtime/render/ShapeRasterCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/render/GraphicsPainter.h"

namespace rt {

namespace {

// A raster made for a growing drawing is this much larger than asked, up to this many pixels.
constexpr double GROWTH_HEADROOM = 1.25;
constexpr long MAX_HEADROOM_PIXELS = 1L << 20;

// Compares control blocks, which works for expired tokens too: a new object at a dead one's
// address has another token and does not inherit its raster.
bool sameOwner(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

bool near(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a) + std::abs(b)); }

}  // namespace

ShapeRasterCache::~ShapeRasterCache() { clear(); }

void ShapeRasterCache::clear() {
    for (auto& [key, e] : entries_) release(e);
    entries_.clear();
    totalPixels_ = 0;
}

// Leaves the entry in the map, and may be called again on an emptied one, as its pixel count is
// then 0.
void ShapeRasterCache::release(Entry& e) {
    if (e.raster) cairo_surface_destroy(e.raster);
    totalPixels_ -= e.pixels;
    e.raster = nullptr;
    e.pixels = 0;
}

void ShapeRasterCache::beginFrame() {
    ++frame_;
    dropDead();
}

void ShapeRasterCache::dropDead() {
    for (auto it = entries_.begin(); it != entries_.end();)
        if (it->second.owner.expired()) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
}

double ShapeRasterCache::ratio(const Entry& e, const DisplayObject& owner, const Graphics& g, const Matrix& m) const {
    if (!e.raster || e.owner.expired() || !sameOwner(e.owner, owner.lifeToken()) || e.version != g.version()) return 0;
    // Exact equality gives exactly 1, which paint needs to choose the unscaled copy.
    if (e.a == m.a && e.b == m.b && e.c == m.c && e.d == m.d) return 1;
    // The scale comes from a and b alone, then all four coefficients must agree with it. A raster
    // made at 1.25 and wanted at 1 gives 0.8; a mirrored or differently rotated one gives 0.
    const double k = std::abs(e.a) + std::abs(e.b) > 0 ? std::hypot(m.a, m.b) / std::hypot(e.a, e.b) : 0;
    const bool proportional = near(m.a, k * e.a) && near(m.b, k * e.b) && near(m.c, k * e.c) && near(m.d, k * e.d);
    return proportional && std::isfinite(k) ? k : 0;
}

// Frees the least recently painted rasters until `pixels` more fit; those of this frame stay.
bool ShapeRasterCache::makeRoom(long pixels, const DisplayObject& keep) {
    // Four bytes a pixel: the default budget holds 8388608 pixels, and one raster may take
    // 4194304.
    const long budget = budgetBytes_ / 4;
    if (pixels > budget / 2) return false;
    if (totalPixels_ + pixels <= budget) return true;
    dropDead();
    std::vector<std::pair<std::uint64_t, const DisplayObject*>> byAge;
    for (const auto& [key, e] : entries_)
        if (e.raster && e.usedInFrame != frame_ && key != &keep) byAge.emplace_back(e.usedInFrame, key);
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [age, key] : byAge) {
        if (totalPixels_ + pixels <= budget) break;
        release(entries_[key]);
        entries_.erase(key);
    }
    // Can still be false when this frame's own rasters fill the budget; those evicted above stay
    // freed.
    return totalPixels_ + pixels <= budget;
}

bool ShapeRasterCache::rasterise(Entry& e, const Graphics& g, const Matrix& linear) {
    const Rectangle device = linear.transformRect(g.bounds(true));
    if (device.isEmpty()) return false;
    // A pixel of margin on each side keeps the antialiased edges.
    const double left = std::floor(device.x) - 1, top = std::floor(device.y) - 1;
    // Edges at 10.3 and 20.6 give left 9 and width 22 - 9 = 13.
    const int w = int(std::ceil(device.right()) + 1 - left), h = int(std::ceil(device.bottom()) + 1 - top);
    release(e);
    e.raster = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(e.raster);
    const cairo_matrix_t m{linear.a, linear.b, linear.c, linear.d, -left, -top};
    cairo_set_matrix(cr, &m);
    // Painted at full opacity, so that one raster serves any alpha given to paint.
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
    auto found = entries_.find(&owner);
    double k = found == entries_.end() ? 0 : ratio(found->second, owner, g, toDevice);
    // The same drawing wanted larger than before: it is growing, and will grow further.
    const bool growing = k > 1;
    // With a raster made at 1.25, a wanted 1.1 gives 0.88 and is reused. A wanted 1.3 gives 1.04,
    // which would stretch it, so a new one is made at 1.625 and drawn at 0.8.
    if (!(k >= SCALE_TOLERANCE && k <= 1)) {
        Matrix linear{toDevice.a, toDevice.b, toDevice.c, toDevice.d, 0, 0};
        const Rectangle device = linear.transformRect(g.bounds(true));
        const long pixels = long(std::ceil(device.width + 3)) * long(std::ceil(device.height + 3));
        // An 800 by 800 drawing counts 803 * 803 * 1.5625, about 1.01 million pixels, and gets
        // headroom; one of 900 by 900 exceeds the limit and is made at its exact size.
        if (growing && pixels * GROWTH_HEADROOM * GROWTH_HEADROOM <= MAX_HEADROOM_PIXELS) {
            linear = {linear.a * GROWTH_HEADROOM, linear.b * GROWTH_HEADROOM, linear.c * GROWTH_HEADROOM,
                      linear.d * GROWTH_HEADROOM, 0, 0};
            k = 1 / GROWTH_HEADROOM;
        } else {
            k = 1;
        }
        // The old raster goes first, so its pixels do not count against the room its replacement
        // needs.
        if (found != entries_.end()) release(found->second);
        if (!makeRoom(long(pixels / (k * k)), owner)) {
            entries_.erase(&owner);
            return false;
        }
        Entry& e = entries_[&owner];
        e.owner = owner.lifeToken();
        if (!rasterise(e, g, linear)) {
            entries_.erase(&owner);
            return false;
        }
        // Looked up again because eviction and insertion may have invalidated the iterator.
        found = entries_.find(&owner);
    }
    Entry& e = found->second;
    e.usedInFrame = frame_;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    // cairo_save does not cover the path, so a leftover one would join the clip rectangle.
    cairo_new_path(cr);
    if (k == 1) {
        // Whole-pixel placement keeps this a plain copy without resampling: tx 10.4 with anchor 5
        // lands at 5.
        const double x = std::round(toDevice.tx - e.anchor.x), y = std::round(toDevice.ty - e.anchor.y);
        cairo_set_source_surface(cr, e.raster, x, y);
        cairo_rectangle(cr, x, y, cairo_image_surface_get_width(e.raster), cairo_image_surface_get_height(e.raster));
    } else {
        // Applied to the raster from last to first: its anchor moves to the origin, is scaled,
        // then goes to the unrounded position. With k 0.8, anchor 10 and tx 100 the left edge
        // falls at 92.
        cairo_translate(cr, toDevice.tx, toDevice.ty);
        cairo_scale(cr, k, k);
        cairo_translate(cr, -e.anchor.x, -e.anchor.y);
        cairo_set_source_surface(cr, e.raster, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_rectangle(cr, 0, 0, cairo_image_surface_get_width(e.raster), cairo_image_surface_get_height(e.raster));
    }
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    return true;
}

}  // namespace rt
