#pragma once
// The display objects drawn as layers of their own (DisplayObject::setLayer): each is painted once
// into a picture, which the window places over the frame buffer; while only the layer's position
// changes nothing is painted, and the frame buffer under it is not repainted either.
//
// A flagged object is composited (honoured) only while that gives the same picture as painting it
// in its place: it is shown, it and its ancestors are flat, fully opaque and unmasked, and nothing
// painted after it overlaps it except layers composited above it. Otherwise it is painted into
// the frame buffer like anything else. A flagged object inside another is part of that one's
// picture. A layer sits on whole pixels: one that moved by a fraction of a pixel since its
// picture was made shows rounded to the nearest pixel.
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "runtime/display/Stage.h"
#include "runtime/render/ContentBoundsCache.h"
#include "runtime/render/DamageRegion.h"
#include "runtime/render/ScreenLayer.h"

namespace rt {

class ShapeRasterCache;

class LayerSet {
public:
    // What the renderer provides: the tree's mapping and caches, and its records of the rest.
    struct Frame {
        const Stage& stage;
        ProjectiveMatrix stageToDevice;
        ContentBoundsCache& bounds;
        ShapeRasterCache* shapes;
        // Where an object and its descendants were painted into the frame buffer last.
        std::function<PixelRect(const DisplayObject&)> recordedArea;
        // Records the object and its descendants afresh (it joins the frame buffer) and gives its area.
        std::function<PixelRect(const DisplayObject&)> recordAgain;
        DamageRegion& frameBuffer;  // what must be repainted there
        DamageRegion& screen;       // where the composed screen changed
    };

    // A flagged object's change or arrival was noticed.
    void notice(const DisplayObject& o);
    // The composited layer that contains `o` (or is it), or nullptr.
    const DisplayObject* honouredAround(const DisplayObject& o) const;
    bool honoured(const DisplayObject* o) const { return honoured_.count(o) > 0; }
    // Something inside the layer changed: its picture is made again.
    void contentChanged(const DisplayObject& layer);

    // Decides which layers are composited now, repaints what moved into or out of the frame
    // buffer, and makes the pictures that are stale.
    void update(Frame& frame);
    void clear();

    // In the order they are painted (bottom first).
    const std::vector<ScreenLayer>& shown() const { return shown_; }
    const std::unordered_set<const DisplayObject*>& composited() const { return honoured_; }
    // The frame buffer with the layers over it.
    void composeOnto(BitmapData& frame) const;

private:
    struct Layer {
        std::weak_ptr<void> life;
        const DisplayObject* object;
        std::shared_ptr<BitmapData> picture;
        Matrix madeFor;   // the device matrix the picture was painted with
        PixelRect madeAt; // where the picture was on the screen then
        std::uint64_t contentVersion = 0;  // of its own drawing or picture
        double madeWithAlpha = 1;
        std::uint64_t version = 0;
        bool stale = true;
        PixelRect opaqueCore;
        PixelRect shownAt;
        std::uint64_t shownVersion = 0;
    };
    bool eligible(const Layer& l, const Matrix& toDevice) const;
    bool coveredFromAbove(const Layer& l, Frame& frame, const PixelRect& area) const;
    void paintPicture(Layer& l, Frame& frame, const Matrix& toDevice);
    void placeShown(Layer& l, const Matrix& toDevice, Frame& frame);

    std::vector<Layer> layers_;
    std::unordered_set<const DisplayObject*> honoured_;
    std::vector<ScreenLayer> shown_;
};

}  // namespace rt
