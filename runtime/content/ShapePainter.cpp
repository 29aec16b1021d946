/*
 * Replays a shape that was already read as drawing commands. For each item the stroke and fill are
 * set first, then the outline is drawn, then both are ended, so no item's style reaches the next.
 */
#include "runtime/content/ShapePainter.h"

#include <numbers>

namespace rt {

namespace {

void beginFill(const FillDefinition& f, Graphics& g) {
    if (f.kind == FillDefinition::Solid) return g.beginFill(f.color, f.alpha);
    std::vector<std::uint32_t> colors;
    std::vector<double> alphas, ratios;
    // The three lists run in parallel: entry i of each belongs to stop i.
    for (const ColorStop& s : f.stops) {
        colors.push_back(s.color);
        alphas.push_back(s.alpha);
        ratios.push_back(s.ratio);
    }
    // The definition holds degrees, the matrix takes radians: 90 becomes about 1.571.
    Matrix box = Matrix::gradientBox(f.boxWidth, f.boxHeight, f.rotation * std::numbers::pi / 180, f.boxX, f.boxY);
    g.beginGradientFill(f.kind == FillDefinition::Linear ? "linear" : "radial", colors, alphas, ratios, box,
                        f.focalPointRatio);
}

void draw(const std::vector<DrawStep>& steps, Graphics& g) {
    // The point of the latest MoveTo, kept because Close carries no coordinates and is drawn as a
    // line back to it.
    double startX = 0, startY = 0;
    for (const DrawStep& s : steps) {
        const auto& v = s.v;
        switch (s.op) {
            case DrawStep::MoveTo: g.moveTo(v[0], v[1]), startX = v[0], startY = v[1]; break;
            case DrawStep::LineTo: g.lineTo(v[0], v[1]); break;
            case DrawStep::CurveTo: g.curveTo(v[0], v[1], v[2], v[3]); break;
            case DrawStep::CubicTo: g.cubicCurveTo(v[0], v[1], v[2], v[3], v[4], v[5]); break;
            case DrawStep::Close: g.lineTo(startX, startY); break;
            case DrawStep::Rect: g.drawRect(v[0], v[1], v[2], v[3]); break;
            case DrawStep::RoundRect: g.drawRoundRect(v[0], v[1], v[2], v[3], v[4], v[5]); break;
            case DrawStep::Ellipse: g.drawEllipse(v[0], v[1], v[2], v[3]); break;
            case DrawStep::Circle: g.drawCircle(v[0], v[1], v[2]); break;
        }
    }
}

}  // namespace

void paintShape(const ShapeDefinition& shape, Graphics& g) {
    for (const ShapeItem& item : shape.items) {
        if (item.stroke) g.lineStyle(item.stroke->width, item.stroke->color, item.stroke->alpha);
        if (item.fill) beginFill(*item.fill, g);
        draw(item.steps, g);
        if (item.fill) g.endFill();
        // Clears the line style; otherwise a following item without a stroke would be outlined
        // with this one.
        if (item.stroke) g.lineStyle();
    }
}

}  // namespace rt
