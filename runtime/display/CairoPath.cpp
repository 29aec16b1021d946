/*
 * Translates stored path segments into Cairo calls and sets the pen and fill rule that go with
 * them. Nothing here paints, starts a new path or saves the context's state, so the caller decides
 * when to do each of these.
 */
#include "runtime/display/CairoPath.h"

#include <algorithm>

namespace rt {

void appendPath(cairo_t* cr, const Path& path) {
    for (const PathSegment& s : path) {
        switch (s.kind) {
            case PathSegment::MoveTo: cairo_move_to(cr, s.p[0].x, s.p[0].y); break;
            case PathSegment::LineTo: cairo_line_to(cr, s.p[0].x, s.p[0].y); break;
            case PathSegment::CubicTo:
                // The first two points are the control points, the third is where the curve ends.
                cairo_curve_to(cr, s.p[0].x, s.p[0].y, s.p[1].x, s.p[1].y, s.p[2].x, s.p[2].y);
                break;
            case PathSegment::Close: cairo_close_path(cr); break;
        }
    }
}

void applyItemGeometry(cairo_t* cr, const GraphicsItem& item) {
    // With even-odd filling, an area enclosed twice by the same path becomes a hole.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // A hairline still covers one unit, so it can be seen and touched.
    cairo_set_line_width(cr, std::max(item.line.thickness, 1.0));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

}  // namespace rt
