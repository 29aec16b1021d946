#pragma once
// Draws a stage into a persistent frame buffer at screen resolution: the design stage stretched
// onto the screen on each axis separately. Only what changed is repainted: the stage tells the
// renderer of every change; the renderer damages the old and the new screen bounds of each changed
// object, repaints the damaged rectangles and hands them to the window for upload. Pictures on the
// stage are watched for new pixels, which no display object reports. A frame in which nothing
// changed costs next to nothing.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/render/ContentBoundsCache.h"
#include "runtime/render/DamageRegion.h"
#include "runtime/render/ShapeRasterCache.h"

namespace rt {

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
    // The colour behind everything (0xRRGGBB; white by default).
    void setBackgroundColor(std::uint32_t rgb);

    const BitmapData& frameBuffer() const { return frame_; }
    // The rectangles repainted since the last call: what must reach the screen.
    std::vector<PixelRect> takeUploads();
    // Pixels repainted by the last render() (for measurements).
    long lastRepaintedPixels() const { return lastRepainted_; }

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    // A screen pixel position in design units.
    Point toDesign(double screenX, double screenY) const { return {screenX / scaleX_, screenY / scaleY_}; }

private:
    struct Record {
        std::weak_ptr<const EventDispatcher> life;
        PixelRect area;  // where it was last painted
    };
    // A picture shown on the stage whose pixels may change under it (drawn into, disposed).
    struct ShownPicture {
        std::weak_ptr<const EventDispatcher> life;
        const BitmapData* data;
        std::uint64_t version;
    };
    void onChange(DisplayObject& object);
    void watchPicture(const DisplayObject& o);
    void checkPictures();
    void collectDamage();
    void forgetDeadObjects();
    void record(const DisplayObject& o, const ProjectiveMatrix& toDevice, bool shown);
    bool onThisStage(const DisplayObject& o, bool& shown) const;
    void paint();
    ProjectiveMatrix stageToDevice() const;

    std::shared_ptr<Stage> stage_;
    BitmapData frame_;
    double scaleX_;
    double scaleY_;
    std::uint32_t background_ = 0xFFFFFF;
    bool shortcuts_ = true;
    bool fullRepaint_ = true;
    std::vector<std::pair<const DisplayObject*, std::weak_ptr<const EventDispatcher>>> changed_;
    std::unordered_map<const DisplayObject*, Record> records_;
    std::unordered_map<const DisplayObject*, ShownPicture> pictures_;
    DamageRegion damage_;
    DamageRegion uploads_;
    long lastRepainted_ = 0;
    ContentBoundsCache bounds_;
    ShapeRasterCache shapes_;
    std::uint64_t frameHook_ = 0;
};

}  // namespace rt
