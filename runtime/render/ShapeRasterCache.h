#pragma once
// Rasters of vector drawings kept between frames. A drawing is rasterised at its current device
// scale and rotation and reused while only its position changes: a moved shape costs one copy of
// its pixels instead of a new pass over its paths. Positions are snapped to whole pixels.
//
// A drawing that grows (a breathing button) is rasterised with some headroom, and drawn scaled
// from that raster while its scale stays within SCALE_TOLERANCE below it, so a shape animated
// only in scale is not rasterised again on every frame.
//
// The cache keeps to a byte budget: rasters of dead objects go at the next frame, then those
// painted longest ago; what the current frame paints is kept. One raster may take up to half the
// budget, so full-screen drawings of a tablet are cached too.
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace rt {

class ShapeRasterCache {
public:
    static constexpr long DEFAULT_BUDGET_BYTES = 32L << 20;
    // A raster is reused for scales down to this fraction of the one it was made for.
    static constexpr double SCALE_TOLERANCE = 0.75;

    explicit ShapeRasterCache(long budgetBytes = DEFAULT_BUDGET_BYTES) : budgetBytes_(budgetBytes) {}
    ~ShapeRasterCache();
    ShapeRasterCache(const ShapeRasterCache&) = delete;
    ShapeRasterCache& operator=(const ShapeRasterCache&) = delete;

    // Paints `owner`'s drawing `g` mapped by `toDevice` with the given opacity from its raster,
    // making the raster when needed. False when the drawing is not cached (too large).
    bool paint(cairo_t* cr, const DisplayObject& owner, const Graphics& g, const Matrix& toDevice, double alpha);
    // Starts a frame: rasters of dead objects are dropped, and what this frame paints is kept.
    void beginFrame();

    std::size_t size() const { return entries_.size(); }
    long bytes() const { return totalPixels_ * 4; }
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
        std::uint64_t usedInFrame = 0;
    };
    // How much smaller than the raster the same drawing is wanted, with the same rotation and
    // proportions (1: the same; 0: not so).
    double ratio(const Entry& e, const DisplayObject& owner, const Graphics& g, const Matrix& m) const;
    bool rasterise(Entry& e, const Graphics& g, const Matrix& linear);
    bool makeRoom(long pixels, const DisplayObject& keep);
    void release(Entry& e);
    void dropDead();

    std::unordered_map<const DisplayObject*, Entry> entries_;
    long budgetBytes_;
    long totalPixels_ = 0;
    std::uint64_t frame_ = 1;
    std::uint64_t rasterisations_ = 0;
};

}  // namespace rt
