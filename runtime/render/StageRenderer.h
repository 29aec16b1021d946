#pragma once
// Draws a stage into a persistent frame buffer at screen resolution: the design stage stretched
// onto the screen on each axis separately. Only what changed is repainted: the stage tells the
// renderer of every change; the renderer damages the old and the new screen bounds of each changed
// object, repaints the damaged rectangles and hands them to the window for upload. Pictures on the
// stage are watched for new pixels, which no display object reports. A frame in which nothing
// changed costs next to nothing. Objects flagged as layers are composited over the frame buffer
// by the window (LayerSet) instead of being painted into it.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/render/ContentBoundsCache.h"
#include "runtime/render/DamageRegion.h"
#include "runtime/render/LayerSet.h"
#include "runtime/render/ShapeRasterCache.h"

namespace rt {

class DisplayPainter;

class StageRenderer {
public:
    // Takes over the stage's change notices and tells the stage its screen size.
    StageRenderer(std::shared_ptr<Stage> stage, int screenWidth, int screenHeight);
    ~StageRenderer();
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // Repaints the stage in every frame's drawing step from now on (until destroyed).
    void renderEachFrame();
    // Repaints what changed since the last call. True when anything was painted.
    bool render();
    // Repaints the whole screen at the next render().
    void invalidateAll() { fullRepaint_ = true; }

    // Off: every render() repaints the whole screen and paints every path afresh. For comparisons.
    void setShortcuts(bool on);
    bool shortcuts() const { return shortcuts_; }
    // Forgets every cached raster and measurement (for measuring a cold first frame).
    void dropCaches();
    // Bytes of the cached rasters of drawings.
    long rasterCacheBytes() const { return shapes_.bytes(); }
    // The colour behind everything (0xRRGGBB; white by default).
    void setBackgroundColor(std::uint32_t rgb);

    const BitmapData& frameBuffer() const { return frame_; }
    // The frame as a repaint of everything would paint it now, the renderer's own frame and
    // records left as they are: what partial frames are compared with.
    BitmapData paintWhole();
    // The rectangles of the frame buffer repainted since the last call: what must be uploaded.
    std::vector<PixelRect> takeUploads();
    // Where the composed screen (the frame buffer with the layers over it) changed since the last
    // call: the uploads and where layers moved, came or went. Empty: nothing to present.
    std::vector<PixelRect> takeScreenChanges();
    // The composited layers, bottom first, placed over the frame buffer.
    const std::vector<ScreenLayer>& layers() const { return layers_.shown(); }
    // The frame buffer with the layers over it, as the window shows it.
    BitmapData composedFrame() const;
    // Pixels repainted by the last render() (for measurements).
    long lastRepaintedPixels() const { return lastRepainted_; }

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    // A screen pixel position in design units.
    Point toDesign(double screenX, double screenY) const { return {screenX / scaleX_, screenY / scaleY_}; }

private:
    // Every reference to an object is its life token, never its own shared bookkeeping: that may
    // have been made by a content file's code, which can be unmapped before the renderer next
    // looks (in a frame it did not draw, say).
    struct Record {
        std::weak_ptr<void> life;
        PixelRect area;  // where it and its descendants were last painted
    };
    // A picture shown on the stage whose pixels may change under it (drawn into, disposed).
    struct ShownPicture {
        std::weak_ptr<void> life;
        const BitmapData* data;
        std::uint64_t version;
    };
    struct Change {
        DisplayObject* object;
        std::weak_ptr<void> life;
        // For an object taken off the stage: the container it left.
        const DisplayObject* leftFrom = nullptr;
        std::weak_ptr<void> leftFromLife;
    };
    void onChange(DisplayObject& object, DisplayObjectContainer* leftFrom);
    void watchPicture(const DisplayObject& o);
    void checkPictures();
    void collectDamage();
    void takeChanges();
    void forgetDeadObjects();
    // Records where the object and its descendants are painted now and damages it; gives the
    // object's area.
    PixelRect record(const DisplayObject& o, const ProjectiveMatrix& toDevice, bool shown);
    Rectangle recordTree(const DisplayObject& o, const ProjectiveMatrix& toDevice, bool shown,
                         DisplayPainter& measuring, std::vector<PixelRect>& areas);
    void growAncestors(const DisplayObject& o, const PixelRect& area);
    PixelRect recordAgain(const DisplayObject& o);
    bool insideComposited(const Change& c);
    void updateLayers();
    bool onThisStage(const DisplayObject& o, bool& shown) const;
    static bool insideAnyOf(const DisplayObject& o, const std::unordered_set<const DisplayObject*>& containers);
    void paint();
    void paintRects(BitmapData& target, const std::vector<PixelRect>& rects,
                    const std::unordered_set<const DisplayObject*>* leaveOut);
    ProjectiveMatrix stageToDevice() const;

    std::shared_ptr<Stage> stage_;
    BitmapData frame_;
    double scaleX_;
    double scaleY_;
    std::uint32_t background_ = 0xFFFFFF;
    bool shortcuts_ = true;
    bool fullRepaint_ = true;
    std::vector<Change> changed_;
    std::unordered_map<const DisplayObject*, Record> records_;
    std::size_t pruneRecordsAt_ = 1024;
    std::unordered_map<const DisplayObject*, ShownPicture> pictures_;
    DamageRegion damage_;
    DamageRegion uploads_;
    DamageRegion screen_;
    LayerSet layers_;
    long lastRepainted_ = 0;
    ContentBoundsCache bounds_;
    ShapeRasterCache shapes_;
    std::uint64_t frameHook_ = 0;
};

}  // namespace rt
