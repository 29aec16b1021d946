/*
 * Hands the drawing a callback to the sprite's changed(), and passes dragging on to the single
 * process-wide Drag.
 */
#include "runtime/display/Sprite.h"

#include "runtime/input/Drag.h"

namespace rt {

Sprite::Sprite() : graphics_([this] { changed(); }) {}

std::shared_ptr<Sprite> Sprite::create() { return std::make_shared<Sprite>(); }

void Sprite::startDrag(bool lockCenter, std::optional<Rectangle> bounds) {
    Drag::instance().start(self<Sprite>(), lockCenter, bounds);
}

void Sprite::stopDrag() { Drag::instance().stop(this); }

}  // namespace rt
