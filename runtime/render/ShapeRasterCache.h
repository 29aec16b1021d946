#pragma once
// Rasters of vector drawings kept between frames. A drawing is rasterised at its current device
// scale and rotation and reused while only its position changes: a moved shape costs one copy of
// its pixels instead of a new pass over its paths. Positions are snapped to whole pixels.
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace rt {

class ShapeRasterCache {
public:
    // Drawings larger than this many pixels are painted directly.
    static constexpr long MAX_RASTER_PIXELS = 1 << 21;
    static constexpr long MAX_TOTAL_PIXELS = 1 << 24;

    ShapeRasterCache() = default;
    ~ShapeRasterCache();
    ShapeRasterCache(const ShapeRasterCache&) = delete;
    ShapeRasterCache& operator=(const ShapeRasterCache&) = delete;

    // Paints `owner`'s drawing `g` mapped by `toDevice` with the given opacity from its raster,
    // making the raster when needed. False when the drawing is not cached (too large).
    bool paint(cairo_t* cr, const DisplayObject& owner, const Graphics& g, const Matrix& toDevice, double alpha);

    std::size_t size() const { return entries_.size(); }
    // How many rasters were made so far (for tests and measurements).
    std::uint64_t rasterisations() const { return rasterisations_; }
    void clear();

private:
    struct Entry {
        // The owner's life token, not its own control block: that one may have been made by a
        // content file's code and must not be released after the file is unmapped.
        std::weak_ptr<void> owner;
        std::uint64_t version = 0;
        double a = 0, b = 0, c = 0, d = 0;  // the device scale and rotation it was made for
        Point anchor;                       // where the local origin lies in the raster
        cairo_surface_t* raster = nullptr;
        long pixels = 0;
    };
    bool matches(const Entry& e, const DisplayObject& owner, const Graphics& g, const Matrix& m) const;
    bool rasterise(Entry& e, const Graphics& g, const Matrix& toDevice);
    void release(Entry& e);
    void prune();

    std::unordered_map<const DisplayObject*, Entry> entries_;
    long totalPixels_ = 0;
    std::uint64_t rasterisations_ = 0;
};

}  // namespace rt
