/*
 * Collects damaged pixels as rectangles that neither overlap nor touch: each new one is clipped to
 * the buffer, merged with those it meets and then stored. The free functions do the rectangle
 * arithmetic, with right() and bottom() lying one past the last pixel.
 */
#include "runtime/render/DamageRegion.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Edges compare inclusively, so a shared side or corner is enough: a span of 0 to 10 touches one
// starting at 10, although intersection() finds nothing there.
bool touches(const PixelRect& a, const PixelRect& b) {
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

}  // namespace

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const int r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
    if (r <= x || btm <= y) return {};
    return {x, y, r - x, btm - y};
}

PixelRect PixelRect::around(double x, double y, double width, double height) {
    // The negated comparisons also turn away a NaN size, and one infinite or NaN term makes the
    // whole sum non-finite.
    if (!(width > 0) || !(height > 0) || !std::isfinite(x + y + width + height)) return {};
    // Keep the coordinates inside int range before converting; a frame buffer is far smaller.
    auto clampInt = [](double v) { return std::clamp(v, -1e9, 1e9); };
    // Rounds outwards: x 1.2 and width 2.5 end at 3.7, giving left 1, right 4 and width 3. After
    // clamping, two edges differ by at most 2e9, which fits an int.
    const int left = int(std::floor(clampInt(x)));
    const int top = int(std::floor(clampInt(y)));
    const int right = int(std::ceil(clampInt(x + width)));
    const int bottom = int(std::ceil(clampInt(y + height)));
    return {left, top, right - left, bottom - top};
}

PixelRect withMargin(const Rectangle& r) {
    constexpr double MARGIN = 2;
    if (r.isEmpty()) return {};
    return PixelRect::around(r.x - MARGIN, r.y - MARGIN, r.width + 2 * MARGIN, r.height + 2 * MARGIN);
}

PixelRect DamageRegion::clip(const PixelRect& r) const {
    const int x = std::max(r.x, 0), y = std::max(r.y, 0);
    const int right = std::min(r.right(), width_), bottom = std::min(r.bottom(), height_);
    // Outside the buffer the size comes out zero or negative, which add() drops through empty().
    return {x, y, right - x, bottom - y};
}

void DamageRegion::add(const PixelRect& area) {
    PixelRect r = clip(area);
    if (r.empty()) return;
    // Absorb every rectangle the new one touches; a grown rectangle may touch more.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = rects_.begin(); it != rects_.end(); ++it)
            if (touches(*it, r)) {
                r = unite(*it, r);
                rects_.erase(it);
                merged = true;
                // The erase has invalidated the iterator, so the scan starts again from the front.
                break;
            }
    }
    rects_.push_back(r);
    // A ninth separate rectangle collapses the list into one box, so area() may then count
    // undamaged pixels too.
    if (rects_.size() > MAX_RECTS) rects_ = {bounds()};
}

PixelRect DamageRegion::bounds() const {
    if (rects_.empty()) return {};
    PixelRect b = rects_.front();
    for (const auto& r : rects_) b = unite(b, r);
    return b;
}

long DamageRegion::area() const {
    long sum = 0;
    for (const auto& r : rects_) sum += r.area();
    return sum;
}

}  // namespace rt
