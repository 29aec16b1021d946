/*
 * Prepares makers by walking down the definitions: maker() asks timeline() for frames, timeline()
 * asks placement() for children, and placement() comes back to maker() for a placed symbol.
 * Results are cached by symbol name or by shape and text index, so repeated placements share one
 * preparation. The recursion has no guard of its own and would not end for a symbol that contains
 * itself.
 */
#include "runtime/content/SymbolFactory.h"

#include <numbers>

#include "runtime/content/ShapePainter.h"
#include "runtime/content/TextPicture.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"

namespace rt {

namespace {

// Scales, then rotates, then moves, so the position itself is neither scaled nor turned. With
// scaleX 2, rotation 180 and x 10, the point (1, 0) goes to x 2, then -2, then 8.
Matrix matrixOf(const PlacementTransform& t) {
    return Matrix::scaling(t.scaleX, t.scaleY)
        .concat(Matrix::rotation(t.rotation * std::numbers::pi / 180))
        .concat(Matrix::translation(t.x, t.y));
}

void place(const ChildPlacement& p, DisplayObject& child) {
    child.setName(p.name);
    child.setMatrix(p.matrix);
    child.setAlpha(p.alpha);
    child.setVisible(p.visible);
}

}  // namespace

SymbolFactory::SymbolFactory(std::shared_ptr<const LibraryDefinition> lib, Pictures pictures)
    : lib_(std::move(lib)), pictures_(std::move(pictures)) {}

// The symbol must be a picture with an entry in the map, since the result of find() is used at
// once.
const std::shared_ptr<BitmapData>& SymbolFactory::picture(const SymbolDefinition& symbol) const {
    return pictures_.find(symbol.name)->second;
}

std::shared_ptr<const Timeline> SymbolFactory::timeline(const SymbolDefinition& symbol) {
    if (auto it = timelines_.find(symbol.name); it != timelines_.end()) return it->second;
    auto timeline = std::make_shared<Timeline>();
    for (const FrameDefinition& f : symbol.frames) {
        TimelineFrame frame{f.label, f.stop, {}};
        for (const Placement& p : f.children) frame.placements.push_back(placement(p));
        timeline->frames.push_back(std::move(frame));
    }
    timelines_.emplace(symbol.name, timeline);
    return timeline;
}

SymbolFactory::Maker SymbolFactory::maker(const SymbolDefinition& symbol) {
    if (auto it = makers_.find(symbol.name); it != makers_.end()) return it->second;
    Maker make;
    if (symbol.kind == SymbolKind::Clip) {
        make = [timeline = timeline(symbol)] { return MovieClip::create(timeline); };
    } else if (symbol.kind == SymbolKind::Sprite) {
        make = spriteMaker(symbol);
    } else {
        // A sound must not get here: what is neither clip nor sprite is looked up as a picture.
        make = [pixels = picture(symbol)] { return Bitmap::create(pixels); };
    }
    makers_.emplace(symbol.name, make);
    return make;
}

SymbolFactory::Maker SymbolFactory::spriteMaker(const SymbolDefinition& symbol) {
    return [timeline = timeline(symbol)]() -> std::shared_ptr<DisplayObject> {
        auto sprite = Sprite::create();
        // Needs at least one frame, because front() is read without a test.
        for (const ChildPlacement& p : timeline->frames.front().placements) {
            auto child = p.make();
            place(p, *child);
            sprite->addChild(child);
        }
        return sprite;
    };
}

ChildPlacement SymbolFactory::placement(const Placement& p) {
    ChildPlacement c;
    c.name = p.name;
    // A shape index wins over a text index, and both win over a symbol name. Shape 3 is recorded
    // as "#shape3".
    if (p.shape >= 0) {
        c.symbol = "#shape" + std::to_string(p.shape);
        c.make = shapeMaker(p.shape);
    } else if (p.text >= 0) {
        c.symbol = "#text" + std::to_string(p.text);
        c.make = textMaker(p.text);
    } else {
        c.symbol = p.symbol;
        c.make = maker(*lib_->find(p.symbol));
    }
    c.matrix = matrixOf(p.transform);
    c.alpha = p.transform.alpha;
    c.visible = p.transform.visible;
    return c;
}

SymbolFactory::Maker SymbolFactory::shapeMaker(int shape) {
    if (auto it = shapes_.find(shape); it != shapes_.end()) return it->second;
    // The definition is copied once and shared, while the painting is repeated for every Shape
    // made.
    auto def = std::make_shared<const ShapeDefinition>(lib_->shapes[shape]);
    Maker make = [def] {
        auto s = Shape::create();
        paintShape(*def, s->graphics());
        return s;
    };
    shapes_.emplace(shape, make);
    return make;
}

SymbolFactory::Maker SymbolFactory::textMaker(int text) {
    if (auto it = texts_.find(text); it != texts_.end()) return it->second;
    // The text is drawn here, once; objects made later share the picture.
    auto picture = std::make_shared<const TextPicture>(lib_->texts[text]);
    Maker make = [picture] { return picture->create(); };
    texts_.emplace(text, make);
    return make;
}

}  // namespace rt
