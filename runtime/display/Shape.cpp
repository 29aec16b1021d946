/*
 * Hands the drawing a callback that reports through the shape's changed().
 */
#include "runtime/display/Shape.h"

namespace rt {

Shape::Shape() : graphics_([this] { changed(); }) {}

std::shared_ptr<Shape> Shape::create() { return std::make_shared<Shape>(); }

}  // namespace rt
