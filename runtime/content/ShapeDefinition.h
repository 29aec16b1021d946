#pragma once
// An inline vector drawing of a symbol library, as read from the document: items painted in
// order, each one outline with an optional fill and an optional stroke.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

struct DrawStep {
    enum Op { MoveTo, LineTo, CurveTo, CubicTo, Close, Rect, RoundRect, Ellipse, Circle };
    Op op;
    // MoveTo/LineTo: x y; CurveTo: cx cy x y; CubicTo: c1x c1y c2x c2y x y; Rect and Ellipse:
    // x y width height; RoundRect: x y width height ellipseWidth ellipseHeight; Circle: x y radius.
    std::array<double, 6> v{};
};

struct ColorStop {
    std::uint32_t color = 0;  // 0xRRGGBB
    double alpha = 1;
    double ratio = 0;  // 0..255
};

struct FillDefinition {
    enum Kind { Solid, Linear, Radial };
    Kind kind = Solid;
    std::uint32_t color = 0;
    double alpha = 1;
    std::vector<ColorStop> stops;
    // The gradient's box in shape space (defaults to the outline's bounds) and its turn.
    double boxX = 0, boxY = 0, boxWidth = 0, boxHeight = 0;
    double rotation = 0;  // degrees
    double focalPointRatio = 0;
};

struct StrokeDefinition {
    double width = 1;
    std::uint32_t color = 0;
    double alpha = 1;
};

struct ShapeItem {
    std::vector<DrawStep> steps;
    std::optional<FillDefinition> fill;
    std::optional<StrokeDefinition> stroke;
};

struct ShapeDefinition {
    std::vector<ShapeItem> items;
};

}  // namespace rt
