#pragma once
// Vector drawing commands of a Shape or Sprite. The commands are turned into GraphicsItems as they
// come: a fill collects the outline drawn between beginFill and endFill (closed automatically),
// and a line style strokes every segment drawn while it is set; strokes drawn inside a fill are
// painted above it.
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/GraphicsItem.h"

namespace rt {

class Graphics {
public:
    // Called after every change (the owner marks itself for redrawing).
    explicit Graphics(std::function<void()> onChange = {}) : onChange_(std::move(onChange)) {}

    void beginFill(std::uint32_t color, double alpha = 1);
    // `type` is "linear" or "radial"; colors, alphas and ratios (0..255) must have one entry per stop.
    void beginGradientFill(const std::string& type, const std::vector<std::uint32_t>& colors,
                           const std::vector<double>& alphas, const std::vector<double>& ratios,
                           const Matrix& matrix = {}, double focalPointRatio = 0);
    // A thickness that is not a number (the default) or negative ends stroking.
    void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(), std::uint32_t color = 0,
                   double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // Quadratic curve with one control point.
    void curveTo(double cx, double cy, double x, double y);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void drawRect(double x, double y, double width, double height);
    // The corners are quarter ellipses of the given diameters (height defaults to the width).
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    void endFill();
    void clear();

    // The drawing so far, an open fill included.
    const std::vector<GraphicsItem>& items() const;
    bool empty() const { return items().empty(); }
    std::uint64_t version() const { return version_; }

    // Local bounds of what is painted, with or without the strokes' thickness; empty when nothing is.
    Rectangle bounds(bool withStrokes = true) const;
    // Whether a local point lies inside a fill or on a stroke.
    bool hitTest(Point p) const;

private:
    Rectangle measure(bool withStrokes) const;
    void addSegment(const PathSegment& s);
    void startStroke();
    void flushFill();
    void changed();

    std::function<void()> onChange_;
    std::vector<GraphicsItem> done_;
    std::optional<GraphicsItem> fill_;
    std::vector<GraphicsItem> fillStrokes_;  // strokes drawn while the fill is open
    std::optional<LineStyle> line_;
    Point pen_;
    std::uint64_t version_ = 0;
    mutable std::vector<GraphicsItem> view_;
    mutable std::uint64_t viewVersion_ = ~0ull;
    // Bounds are asked for often (sizes, hit tests, drags), so they are measured once per change.
    mutable std::optional<Rectangle> boundsCache_[2];
    mutable std::uint64_t boundsVersion_ = ~0ull;
};

}  // namespace rt
