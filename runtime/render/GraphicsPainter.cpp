/*
 * Paints a drawing item by item in list order, so later items cover earlier ones. Each item gets a
 * Cairo pattern as its source, then its path is laid down and filled or stroked. A null pattern
 * means there is nothing to paint with, and the item is skipped.
 */
#include "runtime/render/GraphicsPainter.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "runtime/display/CairoPath.h"

namespace rt {

namespace {

constexpr double GRADIENT_HALF = 819.2;  // half the side of the gradient square

struct PatternDeleter {
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using Pattern = std::unique_ptr<cairo_pattern_t, PatternDeleter>;

// For 0xFF8000 a shift of 8 picks 0x80, giving 128 / 255, about 0.5.
double channel(std::uint32_t rgb, int shift) { return ((rgb >> shift) & 0xFF) / 255.0; }

Pattern solid(std::uint32_t rgb, double alpha) {
    return Pattern(cairo_pattern_create_rgba(channel(rgb, 16), channel(rgb, 8), channel(rgb, 0), alpha));
}

Pattern gradient(const FillStyle& f, double alpha) {
    // Radial colours run from a point on the x axis to a circle of radius 819.2 around the origin;
    // a focal ratio of 0.5 puts that point at 409.6.
    Pattern p(f.kind == FillStyle::LinearGradient
                  ? cairo_pattern_create_linear(-GRADIENT_HALF, 0, GRADIENT_HALF, 0)
                  : cairo_pattern_create_radial(f.focalPointRatio * GRADIENT_HALF, 0, 0, 0, 0, GRADIENT_HALF));
    for (const GradientStop& s : f.stops)
        cairo_pattern_add_color_stop_rgba(p.get(), s.ratio / 255, channel(s.color, 16), channel(s.color, 8),
                                          channel(s.color, 0), s.alpha * alpha);
    // Beyond its ends a gradient keeps its end colours.
    cairo_pattern_set_extend(p.get(), CAIRO_EXTEND_PAD);
    // The fill's matrix carries the gradient square into the drawing, but Cairo wants the way from
    // user space to the pattern, hence the inverse.
    cairo_matrix_t m{f.matrix.a, f.matrix.b, f.matrix.c, f.matrix.d, f.matrix.tx, f.matrix.ty};
    // A gradient box of zero width or height has no direction to spread along: the fill is left out.
    if (cairo_matrix_invert(&m) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_pattern_set_matrix(p.get(), &m);
    return p;
}

Pattern fillSource(const FillStyle& f, double alpha) {
    return f.kind == FillStyle::Solid ? solid(f.color, f.alpha * alpha) : gradient(f, alpha);
}

void setHairlineWidth(cairo_t* cr, const GraphicsItem& item) {
    if (item.line.thickness > 0) return;
    // The thinnest line is one screen pixel wide at any scale.
    double dx = 1, dy = 1;
    // At a uniform scale of 4 the device step (1, 1) becomes (0.25, 0.25) in user space, so the
    // width is 0.25. Under uneven scaling the larger step is used.
    cairo_device_to_user_distance(cr, &dx, &dy);
    cairo_set_line_width(cr, std::max(std::abs(dx), std::abs(dy)));
}

}  // namespace

void paintGraphics(cairo_t* cr, const Graphics& graphics, double alpha) {
    for (const GraphicsItem& item : graphics.items()) {
        Pattern source = item.kind == GraphicsItem::Fill ? fillSource(item.fill, alpha)
                                                         : solid(item.line.color, item.line.alpha * alpha);
        if (!source) continue;
        cairo_new_path(cr);
        applyItemGeometry(cr, item);
        appendPath(cr, item.path);
        cairo_set_source(cr, source.get());
        if (item.kind == GraphicsItem::Fill) {
            cairo_fill(cr);
        } else {
            // Runs last before the stroke, so that its width replaces one set earlier for an item
            // of zero thickness.
            setHairlineWidth(cr, item);
            cairo_stroke(cr);
        }
    }
}

}  // namespace rt
