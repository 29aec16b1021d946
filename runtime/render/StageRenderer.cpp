#include "runtime/render/StageRenderer.h"

#include <cairo.h>

#include <stdexcept>
#include <unordered_set>

#include "runtime/core/Scheduler.h"
#include "runtime/display/Bitmap.h"
#include "runtime/render/DisplayPainter.h"

namespace rt {

StageRenderer::StageRenderer(std::shared_ptr<Stage> stage, int screenWidth, int screenHeight)
    : stage_(std::move(stage)), frame_(screenWidth, screenHeight, false, 0xFFFFFFFF),
      scaleX_(stage_ ? screenWidth / stage_->stageWidth() : 1), scaleY_(stage_ ? screenHeight / stage_->stageHeight() : 1),
      damage_(screenWidth, screenHeight), uploads_(screenWidth, screenHeight) {
    if (!stage_) throw std::invalid_argument("StageRenderer needs a stage");
    stage_->setScreenSize(screenWidth, screenHeight);
    stage_->setChangeHandler([this](DisplayObject& o) { onChange(o); });
}

StageRenderer::~StageRenderer() {
    if (frameHook_) Scheduler::instance().removeFrameHook(frameHook_);
    stage_->setChangeHandler(nullptr);
}

void StageRenderer::renderEachFrame() {
    if (!frameHook_) frameHook_ = Scheduler::instance().addFrameHook(Scheduler::RENDER_PHASE, [this] { render(); });
}

void StageRenderer::setShortcuts(bool on) {
    shortcuts_ = on;
    fullRepaint_ = true;
    if (!on) shapes_.clear();
}

void StageRenderer::setBackgroundColor(std::uint32_t rgb) {
    background_ = rgb;
    fullRepaint_ = true;
}

ProjectiveMatrix StageRenderer::stageToDevice() const { return ProjectiveMatrix(Matrix::scaling(scaleX_, scaleY_)); }

void StageRenderer::onChange(DisplayObject& object) {
    auto life = object.weak_from_this();
    // The stage itself changed (its screen size, say), or an object that nothing can follow.
    if (&object == stage_.get() || life.expired()) {
        fullRepaint_ = true;
        return;
    }
    changed_.emplace_back(&object, life);
}

bool StageRenderer::render() {
    lastRepainted_ = 0;
    checkPictures();
    if (shortcuts_ && !fullRepaint_ && changed_.empty()) {
        forgetDeadObjects();
        return false;
    }
    collectDamage();
    stage_->clearChanges();
    if (damage_.empty()) return false;
    paint();
    return true;
}

void StageRenderer::collectDamage() {
    if (fullRepaint_ || !shortcuts_) {
        fullRepaint_ = false;
        changed_.clear();
        records_.clear();
        damage_.addAll();
        record(*stage_, stageToDevice(), true);
        return;
    }
    std::unordered_set<const DisplayObject*> seen;
    // Where the changed objects were: every record is current as of the last frame.
    for (const auto& [object, life] : changed_)
        if (seen.insert(object).second)
            if (auto it = records_.find(object); it != records_.end()) damage_.add(it->second.area);
    // Where they are now; their descendants moved with them.
    seen.clear();
    for (const auto& [object, life] : changed_) {
        auto alive = life.lock();
        if (!alive || !seen.insert(object).second) continue;
        bool shown = false;
        if (onThisStage(*object, shown))
            record(*object, object->concatenatedMatrix().concat(stageToDevice()), shown);
        else
            records_.erase(object);
    }
    changed_.clear();
    forgetDeadObjects();
}

// Also in a frame that draws nothing: the weak reference of an object of a content file's own
// class holds bookkeeping whose code is the file's, unmapped at the end of the frame in which its
// last object died.
void StageRenderer::forgetDeadObjects() {
    std::erase_if(records_, [](const auto& r) { return r.second.life.expired(); });
}

bool StageRenderer::onThisStage(const DisplayObject& o, bool& shown) const {
    shown = o.isMask() || o.visible();
    for (auto p = o.parent(); p; p = p->parent()) shown = shown && p->visible();
    return o.stage() == stage_;
}

void StageRenderer::record(const DisplayObject& o, const ProjectiveMatrix& toDevice, bool shown) {
    DisplayPainter measuring(nullptr, stageToDevice(), bounds_, {});
    // A mask counts where it covers: what it reveals can change only there.
    const PixelRect area = shown ? withMargin(measuring.measure(o, toDevice, o.isMask())) : PixelRect{};
    damage_.add(area);
    records_[&o] = {o.weak_from_this(), area};
    watchPicture(o);
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&o))
        for (const auto& child : container->children())
            record(*child, child->localToParent().concat(toDevice), shown && (child->visible() || child->isMask()));
}

void StageRenderer::watchPicture(const DisplayObject& o) {
    auto* bitmap = dynamic_cast<const Bitmap*>(&o);
    if (!bitmap) return;
    const BitmapData* data = bitmap->bitmapData().get();
    pictures_[&o] = {o.weak_from_this(), data, data ? data->version() : 0};
}

void StageRenderer::checkPictures() {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        // The key is only a name: a picture that has died is not to be touched through it.
        auto alive = it->second.life.lock();
        auto* bitmap = alive ? static_cast<const Bitmap*>(it->first) : nullptr;
        if (!bitmap || bitmap->stage() != stage_) {
            it = pictures_.erase(it);
            continue;
        }
        const BitmapData* data = bitmap->bitmapData().get();
        if (data != it->second.data || (data && data->version() != it->second.version))
            changed_.emplace_back(it->first, it->second.life);  // recorded afresh, with the new version
        ++it;
    }
}

void StageRenderer::paint() {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(frame_.data(), CAIRO_FORMAT_ARGB32, frame_.width(),
                                                                   frame_.height(), frame_.stride());
    cairo_t* cr = cairo_create(surface);
    for (const PixelRect& r : damage_.rects()) cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, ((background_ >> 16) & 0xFF) / 255.0, ((background_ >> 8) & 0xFF) / 255.0,
                         (background_ & 0xFF) / 255.0);
    cairo_paint(cr);
    DisplayPainter painter(cr, stageToDevice(), bounds_, {false, shortcuts_ ? &shapes_ : nullptr});
    painter.paint(*stage_, stageToDevice());
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    frame_.touch();
    for (const PixelRect& r : damage_.rects()) uploads_.add(r);
    lastRepainted_ = damage_.area();
    damage_.clear();
}

std::vector<PixelRect> StageRenderer::takeUploads() {
    std::vector<PixelRect> rects = uploads_.rects();
    uploads_.clear();
    return rects;
}

}  // namespace rt
