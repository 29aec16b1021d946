#pragma once
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace rt {

// The vector drawing an object paints itself (shapes and sprites, clips included), or nullptr.
inline const Graphics* drawingOf(const DisplayObject& o) {
    if (auto* shape = dynamic_cast<const Shape*>(&o)) return &shape->graphics();
    if (auto* sprite = dynamic_cast<const Sprite*>(&o)) return &sprite->graphics();
    return nullptr;
}

}  // namespace rt
