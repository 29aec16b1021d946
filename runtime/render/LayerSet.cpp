/*
 * Decides for each frame which registered objects are shown as pictures of their own, laid over
 * the frame buffer, and keeps those pictures current. Objects enter through notice(); update()
 * then drops departed ones, settles the rest from the topmost down, repaints or moves their
 * pictures and rebuilds shown_, which composeOnto() blends in paint order. honoured_ holds the
 * objects composited at present and carries that state from one frame to the next. Damage goes two
 * ways: to the frame buffer when an object enters or leaves it, and to the screen when a picture
 * appears, moves, changes or goes.
 */
#include "runtime/render/LayerSet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/render/DisplayPainter.h"
#include "runtime/render/DrawingOf.h"

namespace rt {

namespace {

// Child indices from the stage down: sorting by them sorts by paint order.
std::vector<int> pathOf(const DisplayObject& o) {
    std::vector<int> path;
    const DisplayObject* node = &o;
    // Indices are gathered from the object upwards and then reversed: child 2 of the stage's child
    // 0 gives {0, 2}. A parent's path is a prefix of its child's, so it sorts first, just as it is
    // painted first.
    for (auto p = o.parent(); p; node = p.get(), p = p->parent()) path.push_back(p->getChildIndex(*node));
    std::reverse(path.begin(), path.end());
    return path;
}

// The stride counts bytes, so the row is found before the cast to 32-bit pixels; the top byte of
// each is its alpha.
bool opaqueAt(const BitmapData& b, int x, int y) {
    return (reinterpret_cast<const std::uint32_t*>(b.data() + std::size_t(y) * b.stride())[x] >> 24) == 0xFF;
}

// The picture less the rows and columns at its edges that hold a pixel not fully opaque, taken
// off until what is left is opaque throughout (nothing for a picture with a gap inside): a page
// whose edges are soft is still mostly copied without blending.
PixelRect opaqueCore(const BitmapData& b) {
    int left = 0, top = 0, right = b.width(), bottom = b.height();
    auto rowOpaque = [&](int y) {
        for (int x = left; x < right; ++x)
            if (!opaqueAt(b, x, y)) return false;
        return true;
    };
    auto columnOpaque = [&](int x) {
        for (int y = top; y < bottom; ++y)
            if (!opaqueAt(b, x, y)) return false;
        return true;
    };
    for (bool shrunk = true; shrunk && left < right && top < bottom;) {
        shrunk = false;
        if (!rowOpaque(top)) ++top, shrunk = true;
        if (top < bottom && !rowOpaque(bottom - 1)) --bottom, shrunk = true;
        if (top < bottom && !columnOpaque(left)) ++left, shrunk = true;
        if (top < bottom && left < right && !columnOpaque(right - 1)) --right, shrunk = true;
    }
    if (left >= right || top >= bottom) return {};
    return {left, top, right - left, bottom - top};
}

// What the object paints of its own that the picture holds besides its children.
std::uint64_t ownContentVersion(const DisplayObject& o) {
    if (const Graphics* g = drawingOf(o)) return g->version();
    if (auto* b = dynamic_cast<const Bitmap*>(&o); b && b->bitmapData()) return b->bitmapData()->version();
    return 0;
}

// The translation is left out on purpose: a picture that only moved can be used again, while a new
// scale or turn needs new pixels.
bool sameLinearPart(const Matrix& a, const Matrix& b) { return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d; }

}  // namespace

void LayerSet::notice(const DisplayObject& o) {
    for (const Layer& l : layers_)
        if (l.object == &o && !l.life.expired()) return;
    // An entry left by a dead object at the same address goes first, so an address appears once in
    // layers_.
    std::erase_if(layers_, [&](const Layer& l) { return l.object == &o; });
    layers_.push_back({o.lifeToken(), &o});
}

const DisplayObject* LayerSet::honouredAround(const DisplayObject& o) const {
    if (honoured_.empty()) return nullptr;
    // The object itself is tried before its ancestors, so with nested layers the innermost is
    // returned.
    if (honoured_.count(&o)) return &o;
    for (auto p = o.parent(); p; p = p->parent())
        if (honoured_.count(p.get())) return p.get();
    return nullptr;
}

void LayerSet::contentChanged(const DisplayObject& layer) {
    for (Layer& l : layers_)
        if (l.object == &layer) l.stale = true;
}

// Reports no damage, as there is no frame here to add it to.
void LayerSet::clear() {
    layers_.clear();
    honoured_.clear();
    shown_.clear();
}

bool LayerSet::eligible(const Layer& l, const Matrix& toDevice) const {
    const DisplayObject& o = *l.object;
    if (!o.visible() || o.isMask() || o.mask() || !(o.alpha() > 0)) return false;
    // composeOnto() draws the picture with no clip and no opacity of its own, so an ancestor's
    // mask or alpha would be lost. The object's own alpha may be below 1, because paintPicture()
    // paints it into the pixels.
    for (auto p = o.parent(); p; p = p->parent())
        if (!p->visible() || p->alpha() < 1 || p->mask() || p->isMask()) return false;
    return std::isfinite(toDevice.tx) && std::isfinite(toDevice.ty);
}

// Climbs towards the stage and looks at the later siblings on each level, since those are painted
// over the layer. Composited siblings do not count as cover; their state is already settled
// because update() works from the topmost down.
bool LayerSet::coveredFromAbove(const Layer& l, Frame& frame, const PixelRect& area) const {
    const DisplayObject* node = l.object;
    for (auto p = node->parent(); p; node = p.get(), p = p->parent()) {
        const auto& children = p->children();
        auto it = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == node; });
        for (++it; it < children.end(); ++it) {
            const DisplayObject& above = **it;
            if (!above.visible() || above.isMask() || honoured_.count(&above)) continue;
            if (!intersection(frame.recordedArea(above), area).empty()) return true;
        }
    }
    return false;
}

void LayerSet::paintPicture(Layer& l, Frame& frame, const Matrix& toDevice) {
    const ProjectiveMatrix placed(toDevice);
    const PixelRect area = withMargin(DisplayPainter(nullptr, frame.stageToDevice, frame.bounds, {}).measure(*l.object, placed));
    // At least one pixel each way, so that empty content still yields a picture.
    l.picture = std::make_shared<BitmapData>(std::max(1, area.width), std::max(1, area.height), true, 0);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(l.picture->data(), CAIRO_FORMAT_ARGB32,
                                                                   l.picture->width(), l.picture->height(),
                                                                   l.picture->stride());
    cairo_t* cr = cairo_create(surface);
    // Moves the corner of the area to pixel (0, 0): with the area at (100, 40), device point (110,
    // 50) lands on (10, 10). Both matrices below need the shift, because masks are placed through
    // the stage's matrix and not the object's.
    const ProjectiveMatrix shift(Matrix::translation(-area.x, -area.y));
    DisplayPainter(cr, frame.stageToDevice.concat(shift), frame.bounds, {false, frame.shapes})
        .paint(*l.object, placed.concat(shift));
    // Ends Cairo's use of the pixels before opaqueCore() reads them.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    l.picture->touch();
    // From here on the state the picture was made from is noted, for update() to compare with the
    // next frame's.
    l.madeFor = toDevice;
    l.madeAt = area;
    l.contentVersion = ownContentVersion(*l.object);
    l.madeWithAlpha = l.object->alpha();
    l.opaqueCore = opaqueCore(*l.picture);
    ++l.version;
    l.stale = false;
}

void LayerSet::placeShown(Layer& l, const Matrix& toDevice, Frame& frame) {
    // The offset is taken from where the picture was painted, not from the last frame, so rounding
    // does not add up: steps of 0.4 pixels give offsets of 0, 1 and 1 after one, two and three
    // frames.
    const int x = l.madeAt.x + int(std::lround(toDevice.tx - l.madeFor.tx));
    const int y = l.madeAt.y + int(std::lround(toDevice.ty - l.madeFor.ty));
    const PixelRect now{x, y, l.picture->width(), l.picture->height()};
    if (now == l.shownAt && l.version == l.shownVersion) return;
    // Both the place left and the place taken change on the screen.
    frame.screen.add(l.shownAt);
    frame.screen.add(now);
    l.shownAt = now;
    l.shownVersion = l.version;
}

void LayerSet::update(Frame& frame) {
    // Gone, moved off this stage or no longer flagged: out of the set. Their place on the screen
    // changes, and a flagged object that stays on the stage joins the frame buffer.
    for (auto it = layers_.begin(); it != layers_.end();) {
        const bool alive = !it->life.expired();
        // The pointer may be followed only while the object lives, so alive is tested first; for a
        // dead object the address serves merely as a key into honoured_.
        const bool stays = alive && it->object->layer() && it->object->rawStage() == &frame.stage;
        if (stays) {
            ++it;
            continue;
        }
        if (honoured_.erase(it->object)) {
            frame.screen.add(it->shownAt);
            if (alive && it->object->rawStage() == &frame.stage) frame.frameBuffer.add(frame.recordAgain(*it->object));
        }
        it = layers_.erase(it);
    }
    std::vector<std::pair<std::vector<int>, Layer*>> byOrder;
    // These pointers lead into layers_, so nothing may be added to it or removed from it for the
    // rest of the update.
    for (Layer& l : layers_) byOrder.emplace_back(pathOf(*l.object), &l);
    std::sort(byOrder.begin(), byOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The topmost first: whether one is covered depends on whether those above it are composited.
    for (auto it = byOrder.rbegin(); it != byOrder.rend(); ++it) {
        Layer& l = *it->second;
        const ProjectiveMatrix projective = l.object->concatenatedMatrix().concat(frame.stageToDevice);
        const Matrix toDevice = projective.affine();
        const bool flat = projective.isAffine() && eligible(l, toDevice);
        const PixelRect area = flat ? withMargin(DisplayPainter(nullptr, frame.stageToDevice, frame.bounds, {})
                                                     .measure(*l.object, projective))
                                    : PixelRect{};
        const bool composite = flat && !area.empty() && !coveredFromAbove(l, frame, area);
        const bool was = honoured_.count(l.object) > 0;
        if (composite && !was) {
            frame.frameBuffer.add(frame.recordedArea(*l.object));  // it leaves the frame buffer
            honoured_.insert(l.object);
            // Leaving compositing releases the picture, so one has to be painted before
            // placeShown() reads its size.
            l.stale = true;
        } else if (!composite && was) {
            // The way back: the object's area is repainted in the frame buffer, and the spot its
            // picture held is refreshed on the screen. Emptying shownAt keeps a later return from
            // reporting that old spot again.
            honoured_.erase(l.object);
            frame.frameBuffer.add(frame.recordAgain(*l.object));
            frame.screen.add(l.shownAt);
            l.shownAt = {};
            l.picture.reset();
        }
        if (!composite) continue;
        // A change of position alone is not among these reasons, so a layer that is merely moved
        // keeps its pixels.
        if (l.stale || !sameLinearPart(toDevice, l.madeFor) || l.madeWithAlpha != l.object->alpha() ||
            l.contentVersion != ownContentVersion(*l.object))
            paintPicture(l, frame, toDevice);
        placeShown(l, toDevice, frame);
    }
    // Follows byOrder forwards, lowest layer first, so that higher ones are blended over it. The
    // entries borrow their pictures from layers_ and hold good until a picture is replaced or
    // released.
    shown_.clear();
    for (const auto& [path, l] : byOrder)
        if (honoured_.count(l->object)) shown_.push_back({l->object, l->picture.get(), l->version, l->shownAt.x, l->shownAt.y, l->opaqueCore});
}

void LayerSet::composeOnto(BitmapData& frame) const {
    if (shown_.empty()) return;
    cairo_surface_t* target = cairo_image_surface_create_for_data(frame.data(), CAIRO_FORMAT_ARGB32, frame.width(),
                                                                  frame.height(), frame.stride());
    cairo_t* cr = cairo_create(target);
    for (const ScreenLayer& s : shown_) {
        // Cairo asks for a writable pointer, but a surface used as a source is only read.
        cairo_surface_t* picture = cairo_image_surface_create_for_data(
            const_cast<unsigned char*>(s.pixels->data()), CAIRO_FORMAT_ARGB32, s.pixels->width(), s.pixels->height(),
            s.pixels->stride());
        // The offsets are whole pixels, so each picture pixel falls on exactly one frame pixel.
        cairo_set_source_surface(cr, picture, s.x, s.y);
        cairo_paint(cr);
        cairo_surface_destroy(picture);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(target);
    frame.touch();
}

}  // namespace rt
