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
      damage_(screenWidth, screenHeight), uploads_(screenWidth, screenHeight), screen_(screenWidth, screenHeight) {
    if (!stage_) throw std::invalid_argument("StageRenderer needs a stage");
    stage_->setScreenSize(screenWidth, screenHeight);
    stage_->setChangeHandler([this](DisplayObject& o, DisplayObjectContainer* from) { onChange(o, from); });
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

void StageRenderer::dropCaches() {
    shapes_.clear();
    bounds_ = ContentBoundsCache();
}

std::vector<PixelRect> StageRenderer::takeScreenChanges() {
    std::vector<PixelRect> rects = screen_.rects();
    screen_.clear();
    return rects;
}

BitmapData StageRenderer::composedFrame() const {
    BitmapData composed = frame_;
    layers_.composeOnto(composed);
    return composed;
}

void StageRenderer::setBackgroundColor(std::uint32_t rgb) {
    background_ = rgb;
    fullRepaint_ = true;
}

ProjectiveMatrix StageRenderer::stageToDevice() const { return ProjectiveMatrix(Matrix::scaling(scaleX_, scaleY_)); }

void StageRenderer::onChange(DisplayObject& object, DisplayObjectContainer* leftFrom) {
    // The stage itself changed (its screen size, say).
    if (&object == stage_.get()) {
        fullRepaint_ = true;
        object.clearDirty();
        return;
    }
    Change c{&object, object.lifeToken(), nullptr, {}};
    if (leftFrom) c.leftFrom = leftFrom, c.leftFromLife = leftFrom->lifeToken();
    changed_.push_back(std::move(c));
}

bool StageRenderer::render() {
    lastRepainted_ = 0;
    checkPictures();
    if (shortcuts_ && !fullRepaint_ && changed_.empty()) return false;
    collectDamage();
    stage_->clearChanges();
    if (damage_.empty()) return false;
    paint();
    return true;
}

// Taken notices are cleared, so that the objects' next changes are heard again.
void StageRenderer::takeChanges() {
    for (const Change& c : changed_)
        if (!c.life.expired()) c.object->clearDirty();
}

void StageRenderer::collectDamage() {
    takeChanges();
    if (fullRepaint_ || !shortcuts_) {
        fullRepaint_ = false;
        changed_.clear();
        records_.clear();
        damage_.addAll();
        screen_.addAll();
        if (!shortcuts_) layers_.clear();
        record(*stage_, stageToDevice(), true);
        if (shortcuts_) updateLayers();
        return;
    }
    std::unordered_set<const DisplayObject*> seen, composited;
    // Where the changed objects were: every record is current as of the last frame. A record of
    // an object that has died is still its last place. Changes within a composited layer are
    // its own business: its picture is made again, the frame buffer is not touched.
    for (const Change& c : changed_) {
        if (!seen.insert(c.object).second) continue;
        if (insideComposited(c)) {
            composited.insert(c.object);
            continue;
        }
        if (auto it = records_.find(c.object); it != records_.end()) damage_.add(it->second.area);
    }
    // Where they are now; their descendants moved with them. A changed object inside another
    // one is recorded with it, not once more on its own.
    std::unordered_set<const DisplayObject*> present;
    for (const Change& c : changed_) {
        if (composited.count(c.object)) continue;
        if (c.life.expired() || c.object->rawStage() != stage_.get()) records_.erase(c.object);
        else present.insert(c.object);
    }
    seen.clear();
    for (const Change& c : changed_) {
        if (!present.count(c.object) || !seen.insert(c.object).second || insideAnyOf(*c.object, present)) continue;
        bool shown = false;
        onThisStage(*c.object, shown);
        const DisplayObject& o = *c.object;
        growAncestors(o, record(o, o.concatenatedMatrix().concat(stageToDevice()), shown));
    }
    changed_.clear();
    updateLayers();
    if (records_.size() >= pruneRecordsAt_) forgetDeadObjects();
}

// A change inside a composited layer makes its picture stale, unless it is hidden there anyway
// (the live content under a page's snapshot). The layer's own moves are placed by updateLayers.
bool StageRenderer::insideComposited(const Change& c) {
    if (layers_.composited().empty()) return false;
    const bool left = c.leftFrom && !c.leftFromLife.expired();
    if (c.life.expired() && !left) return false;
    const DisplayObject& at = left ? *c.leftFrom : *c.object;
    if (at.rawStage() != stage_.get()) return false;
    const DisplayObject* layer = layers_.honouredAround(at);
    if (!layer) return false;
    if (layer == c.object) return true;
    bool hidden = left && &at != layer && !at.visible();
    if (&at != layer)
        for (auto p = at.parent(); p && p.get() != layer; p = p->parent()) hidden = hidden || !p->visible();
    if (!hidden) layers_.contentChanged(*layer);
    return true;
}

void StageRenderer::updateLayers() {
    LayerSet::Frame frame{*stage_,
                          stageToDevice(),
                          bounds_,
                          &shapes_,
                          [this](const DisplayObject& o) {
                              auto it = records_.find(&o);
                              return it == records_.end() ? PixelRect{} : it->second.area;
                          },
                          [this](const DisplayObject& o) { return recordAgain(o); },
                          damage_,
                          screen_};
    layers_.update(frame);
}

PixelRect StageRenderer::recordAgain(const DisplayObject& o) {
    bool shown = false;
    if (!onThisStage(o, shown)) return {};
    const PixelRect area = record(o, o.concatenatedMatrix().concat(stageToDevice()), shown);
    growAncestors(o, area);
    return area;
}

void StageRenderer::forgetDeadObjects() {
    std::erase_if(records_, [](const auto& r) { return r.second.life.expired(); });
    pruneRecordsAt_ = std::max<std::size_t>(1024, records_.size() * 2);
}

// An ancestor's record must cover where its descendants are now, or its own next move would
// leave them painted where they were.
void StageRenderer::growAncestors(const DisplayObject& o, const PixelRect& area) {
    if (area.empty()) return;
    for (auto p = o.parent(); p; p = p->parent()) {
        auto it = records_.find(p.get());
        if (it == records_.end()) continue;
        PixelRect& covered = it->second.area;
        if (contains(covered, area)) return;
        covered = covered.empty() ? area : unite(covered, area);
    }
}

bool StageRenderer::insideAnyOf(const DisplayObject& o, const std::unordered_set<const DisplayObject*>& containers) {
    for (auto p = o.parent(); p; p = p->parent())
        if (containers.count(p.get())) return true;
    return false;
}

bool StageRenderer::onThisStage(const DisplayObject& o, bool& shown) const {
    shown = o.isMask() || o.visible();
    for (auto p = o.parent(); p; p = p->parent()) shown = shown && p->visible();
    return o.rawStage() == stage_.get();
}

PixelRect StageRenderer::record(const DisplayObject& o, const ProjectiveMatrix& toDevice, bool shown) {
    DisplayPainter measuring(nullptr, stageToDevice(), bounds_, {});
    std::vector<PixelRect> areas;
    recordTree(o, toDevice, shown, measuring, areas);
    // In paint order, as the damage has always been added: an object's area before the smaller
    // ones of its descendants, which merge into it.
    for (const PixelRect& area : areas) damage_.add(area);
    return areas.front();
}

Rectangle StageRenderer::recordTree(const DisplayObject& o, const ProjectiveMatrix& toDevice, bool shown,
                                    DisplayPainter& measuring, std::vector<PixelRect>& areas) {
    if (o.layer()) layers_.notice(o);
    const std::size_t at = areas.size();
    areas.emplace_back();
    // A composited layer is not in the frame buffer; where it shows is the layers' business. Its
    // container still covers it, as painting the container without shortcuts would.
    if (layers_.honoured(&o)) return shown ? measuring.measure(o, toDevice, o.isMask()) : Rectangle{};
    Rectangle bounds = shown ? measuring.ownBounds(o, toDevice) : Rectangle{};
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&o))
        for (const auto& child : container->children()) {
            const bool childShown = shown && (child->visible() || child->isMask());
            const Rectangle childBounds =
                recordTree(*child, child->localToParent().concat(toDevice), childShown, measuring, areas);
            if (childShown && !child->isMask()) bounds = bounds.unionWith(childBounds);
        }
    if (shown) bounds = measuring.masked(o, bounds);
    // A mask counts where it covers: what it reveals can change only there.
    areas[at] = shown ? withMargin(bounds) : PixelRect{};
    records_[&o] = {o.lifeToken(), areas[at]};
    watchPicture(o);
    return bounds;
}

void StageRenderer::watchPicture(const DisplayObject& o) {
    auto* bitmap = dynamic_cast<const Bitmap*>(&o);
    if (!bitmap) return;
    const BitmapData* data = bitmap->bitmapData().get();
    pictures_[&o] = {o.lifeToken(), data, data ? data->version() : 0};
}

void StageRenderer::checkPictures() {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        // The key is only a name: a picture that has died is not to be touched through it.
        auto* bitmap = it->second.life.expired() ? nullptr : static_cast<const Bitmap*>(it->first);
        if (!bitmap || bitmap->rawStage() != stage_.get()) {
            it = pictures_.erase(it);
            continue;
        }
        const BitmapData* data = bitmap->bitmapData().get();
        if (data != it->second.data || (data && data->version() != it->second.version))
            changed_.push_back({const_cast<Bitmap*>(bitmap), it->second.life, nullptr, {}});  // recorded afresh, with the new version
        ++it;
    }
}

void StageRenderer::paintRects(BitmapData& target, const std::vector<PixelRect>& rects,
                               const std::unordered_set<const DisplayObject*>* leaveOut) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(target.data(), CAIRO_FORMAT_ARGB32, target.width(),
                                                                   target.height(), target.stride());
    cairo_t* cr = cairo_create(surface);
    for (const PixelRect& r : rects) cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, ((background_ >> 16) & 0xFF) / 255.0, ((background_ >> 8) & 0xFF) / 255.0,
                         (background_ & 0xFF) / 255.0);
    cairo_paint(cr);
    DisplayPainter painter(cr, stageToDevice(), bounds_, {false, shortcuts_ ? &shapes_ : nullptr, leaveOut});
    painter.paint(*stage_, stageToDevice());
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    target.touch();
}

void StageRenderer::paint() {
    shapes_.beginFrame();
    paintRects(frame_, damage_.rects(), &layers_.composited());
    for (const PixelRect& r : damage_.rects()) {
        uploads_.add(r);
        screen_.add(r);
    }
    lastRepainted_ = damage_.area();
    damage_.clear();
}

BitmapData StageRenderer::paintWhole() {
    BitmapData whole(frame_.width(), frame_.height(), false);
    paintRects(whole, {{0, 0, frame_.width(), frame_.height()}}, nullptr);
    return whole;
}

std::vector<PixelRect> StageRenderer::takeUploads() {
    std::vector<PixelRect> rects = uploads_.rects();
    uploads_.clear();
    return rects;
}

}  // namespace rt
