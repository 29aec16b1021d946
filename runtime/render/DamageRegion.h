#pragma once
// The part of a frame buffer that must be repainted and uploaded: a short list of disjoint pixel
// rectangles. Touching or overlapping damage merges into one rectangle, and past a few separate
// rectangles the region becomes their bounding box, since many small repaints cost more than one
// larger one.
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    long area() const { return empty() ? 0 : long(width) * height; }
    // The smallest whole-pixel rectangle covering the given area (any real coordinates).
    static PixelRect around(double x, double y, double width, double height);
    bool operator==(const PixelRect&) const = default;
};

// The pixels an object with these device bounds may touch: antialiased edges, filtering and the
// whole-pixel placement of cached rasters reach up to two pixels beyond its exact bounds. Nothing
// for empty bounds.
PixelRect withMargin(const Rectangle& deviceBounds);
// The smallest rectangle covering both (both not empty).
PixelRect unite(const PixelRect& a, const PixelRect& b);
bool contains(const PixelRect& outer, const PixelRect& inner);
PixelRect intersection(const PixelRect& a, const PixelRect& b);

class DamageRegion {
public:
    static constexpr int MAX_RECTS = 8;

    DamageRegion(int width, int height) : width_(width), height_(height) {}

    // Adds the area, clipped to the buffer.
    void add(const PixelRect& r);
    void addAll() { add({0, 0, width_, height_}); }
    void clear() { rects_.clear(); }

    bool empty() const { return rects_.empty(); }
    const std::vector<PixelRect>& rects() const { return rects_; }
    PixelRect bounds() const;
    long area() const;

private:
    PixelRect clip(const PixelRect& r) const;

    int width_;
    int height_;
    std::vector<PixelRect> rects_;
};

}  // namespace rt
