#pragma once
// Paints a display tree into a Cairo context: drawings and pictures in child order, invisible
// objects and masks left out, a half-transparent object with several parts as one group, masks as
// the coverage of what the mask paints, and objects turned or moved in depth through their true
// projective map. Whatever lies outside the context's clip is skipped.
#include <cairo.h>

#include <unordered_set>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/ContentBoundsCache.h"
#include "runtime/render/DamageRegion.h"

namespace rt {

class Bitmap;
class Graphics;
class ShapeRasterCache;

class DisplayPainter {
public:
    struct Settings {
        // Filter every picture, not only those that ask for smoothing.
        bool smoothing = false;
        // Reuse rasters of vector drawings between frames; nothing paints every path afresh.
        ShapeRasterCache* shapeCache = nullptr;
        // Objects left out with their descendants (layers composited elsewhere).
        const std::unordered_set<const DisplayObject*>* leaveOut = nullptr;
    };

    // `rootToDevice` maps the space of the tree's root (the stage's, for objects on it) to the
    // context's device space; masks elsewhere in the tree are placed through it.
    DisplayPainter(cairo_t* cr, const ProjectiveMatrix& rootToDevice, ContentBoundsCache& bounds, Settings settings);

    // Paints the object and its descendants, its local space mapped to device space by `toDevice`.
    void paint(const DisplayObject& object, const ProjectiveMatrix& toDevice);
    // Paints the object as the root of a snapshot: whatever its own visibility and opacity.
    void paintRoot(const DisplayObject& object, const ProjectiveMatrix& toDevice);
    // Device bounds of what paint() would cover.
    Rectangle measure(const DisplayObject& object, const ProjectiveMatrix& toDevice, bool asSource = false);
    // The two ends of measure(), for a caller that walks the tree itself: what the object paints
    // itself, and what its mask lets show of the bounds of it and its children.
    Rectangle ownBounds(const DisplayObject& object, const ProjectiveMatrix& toDevice);
    Rectangle masked(const DisplayObject& object, const Rectangle& deviceBounds);

private:
    void paintNode(const DisplayObject& o, const ProjectiveMatrix& toDevice, bool asSource);
    void paintGroup(const DisplayObject& o, const ProjectiveMatrix& toDevice, double alpha, const PixelRect& area);
    void paintMaskedGroup(const DisplayObject& o, double alpha);
    void paintProjected(const DisplayObject& o, const ProjectiveMatrix& toDevice, const PixelRect& extent,
                        const PixelRect& visible, bool asSource);
    void paintOwn(const DisplayObject& o, const Matrix& toDevice, double alpha);
    void paintChildren(const DisplayObject& o, const ProjectiveMatrix& toDevice);
    void paintBitmap(const Bitmap& b, double alpha);
    void paintDrawing(const DisplayObject& o, const Graphics& g, const Matrix& toDevice, double alpha);
    ProjectiveMatrix maskToDevice(const DisplayObject& mask) const;
    PixelRect areaOf(const Rectangle& deviceBounds) const;

    cairo_t* cr_;
    ProjectiveMatrix rootToDevice_;
    ContentBoundsCache& bounds_;
    Settings settings_;
    PixelRect clip_;
};

}  // namespace rt
