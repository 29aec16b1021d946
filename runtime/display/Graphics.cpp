/*
 * Builds an ordered list of fill and stroke items from drawing calls, and measures it with Cairo.
 * Path calls go through addSegment, which extends the open fill and the current stroke alike and
 * moves the pen, and then through changed, which raises the version. Strokes begun while a fill is
 * open wait in a list of their own until flushFill places them after that fill. The item list and
 * the bounds are cached by version, so a change to painted content that skipped changed would
 * leave them stale.
 */
#include "runtime/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/display/CairoPath.h"

namespace rt {

namespace {
// Cubic handle length that makes four Béziers a close ellipse.
constexpr double KAPPA = 0.5522847498307936;

// A scratch context for measuring paths; one thread, so one is enough.
cairo_t* measuringContext() {
    static cairo_t* cr = [] {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        cairo_t* c = cairo_create(s);
        // The context holds its own reference to the surface, so the surface lives on after this
        // one is dropped.
        cairo_surface_destroy(s);
        return c;
    }();
    return cr;
}

// Cairo reports two opposite corners; the differences turn them into a width and height.
Rectangle extents(void (*measure)(cairo_t*, double*, double*, double*, double*), cairo_t* cr) {
    double x1, y1, x2, y2;
    measure(cr, &x1, &y1, &x2, &y2);
    return {x1, y1, x2 - x1, y2 - y1};
}

PathSegment move(double x, double y) { return {PathSegment::MoveTo, {{x, y}, {}, {}}}; }
PathSegment line(double x, double y) { return {PathSegment::LineTo, {{x, y}, {}, {}}}; }
PathSegment cubic(Point c1, Point c2, Point p) { return {PathSegment::CubicTo, {c1, c2, p}}; }
PathSegment close() { return {PathSegment::Close, {}}; }
}  // namespace

void Graphics::changed() {
    // The version goes up before the callback runs, so a callback that asks for bounds or items
    // gets fresh ones.
    ++version_;
    if (onChange_) onChange_();
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    FillStyle f;
    f.color = color & 0xFFFFFF;
    f.alpha = std::clamp(alpha, 0.0, 1.0);
    // A fill still open ends here, as if endFill had been called. The new path starts with a move
    // to the pen, so a lineTo right after beginFill has a starting point.
    flushFill();
    fill_ = GraphicsItem{GraphicsItem::Fill, {move(pen_.x, pen_.y)}, std::move(f), {}};
    // flushFill has emptied fillStrokes_, and addSegment writes to its last entry, so an active
    // line style needs a new stroke there.
    if (line_) startStroke();
    changed();
}

void Graphics::beginGradientFill(const std::string& type, const std::vector<std::uint32_t>& colors,
                                 const std::vector<double>& alphas, const std::vector<double>& ratios,
                                 const Matrix& matrix, double focalPointRatio) {
    // Both checks come before flushFill, so a rejected call leaves the drawing and any open fill
    // untouched.
    if (type != "linear" && type != "radial")
        throw std::invalid_argument("gradient type must be \"linear\" or \"radial\", got \"" + type + "\"");
    if (colors.size() != alphas.size() || colors.size() != ratios.size())
        throw std::invalid_argument("gradient needs as many alphas and ratios as colors");
    FillStyle f;
    f.kind = type == "linear" ? FillStyle::LinearGradient : FillStyle::RadialGradient;
    for (std::size_t i = 0; i < colors.size(); ++i)
        f.stops.push_back({colors[i] & 0xFFFFFF, std::clamp(alphas[i], 0.0, 1.0), std::clamp(ratios[i], 0.0, 255.0)});
    f.matrix = matrix;
    f.focalPointRatio = std::clamp(focalPointRatio, -1.0, 1.0);
    flushFill();
    fill_ = GraphicsItem{GraphicsItem::Fill, {move(pen_.x, pen_.y)}, std::move(f), {}};
    if (line_) startStroke();
    changed();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
    // Written as a negation because comparisons with NaN are false; this one test catches both NaN
    // and negative values, while 0 goes on as a valid thickness.
    if (!(thickness >= 0)) {
        line_.reset();
        return;
    }
    line_ = LineStyle{thickness, color & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0)};
    // No call to changed is needed: the new stroke holds only its opening move, which items()
    // leaves out until a segment follows.
    startStroke();
}

// Needs line_ to be set. Keeps the rule addSegment relies on: while a line style is active, the
// last entry of the list in use is the current stroke.
void Graphics::startStroke() {
    auto& list = fill_ ? fillStrokes_ : done_;
    list.push_back(GraphicsItem{GraphicsItem::Stroke, {move(pen_.x, pen_.y)}, {}, *line_});
}

void Graphics::addSegment(const PathSegment& s) {
    if (fill_) fill_->path.push_back(s);
    if (line_) (fill_ ? fillStrokes_ : done_).back().path.push_back(s);
    // The pen follows the end point of a segment; Close leaves it alone, so shapes must see to
    // their own final position.
    if (s.kind == PathSegment::MoveTo || s.kind == PathSegment::LineTo) pen_ = s.p[0];
    if (s.kind == PathSegment::CubicTo) pen_ = s.p[2];
}

void Graphics::moveTo(double x, double y) {
    addSegment(move(x, y));
    changed();
}

void Graphics::lineTo(double x, double y) {
    addSegment(line(x, y));
    changed();
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
    Point p0 = pen_, c{cx, cy}, p{x, y};
    // Raises the quadratic curve to an equal cubic by putting each handle two thirds of the way
    // from an end to the control point: from (0,0) via (30,60) to (60,0), the handles are (20,40)
    // and (40,40).
    addSegment(cubic({p0.x + 2.0 / 3 * (c.x - p0.x), p0.y + 2.0 / 3 * (c.y - p0.y)},
                     {p.x + 2.0 / 3 * (c.x - p.x), p.y + 2.0 / 3 * (c.y - p.y)}, p));
    changed();
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    addSegment(cubic({c1x, c1y}, {c2x, c2y}, {x, y}));
    changed();
}

void Graphics::drawRect(double x, double y, double width, double height) {
    addSegment(move(x, y));
    addSegment(line(x + width, y));
    addSegment(line(x + width, y + height));
    addSegment(line(x, y + height));
    addSegment(close());
    // The last line left the pen at the bottom-left corner, and closing did not move it back to
    // the start.
    pen_ = {x, y};
    changed();
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight) {
    if (std::isnan(ellipseHeight)) ellipseHeight = ellipseWidth;
    // Radii stop at half of each side, so opposite corners can meet but not overlap: a 100 x 40
    // rectangle with diameters of 60 gets rx = 30 and ry = 20.
    double rx = std::clamp(ellipseWidth / 2, 0.0, std::abs(width) / 2);
    double ry = std::clamp(ellipseHeight / 2, 0.0, std::abs(height) / 2);
    if (rx == 0 || ry == 0) return drawRect(x, y, width, height);
    double r = x + width, b = y + height, kx = rx * KAPPA, ky = ry * KAPPA;
    addSegment(move(x + rx, y));
    addSegment(line(r - rx, y));
    addSegment(cubic({r - rx + kx, y}, {r, y + ry - ky}, {r, y + ry}));
    addSegment(line(r, b - ry));
    addSegment(cubic({r, b - ry + ky}, {r - rx + kx, b}, {r - rx, b}));
    addSegment(line(x + rx, b));
    addSegment(cubic({x + rx - kx, b}, {x, b - ry + ky}, {x, b - ry}));
    addSegment(line(x, y + ry));
    // This corner ends where the outline began, so the pen needs no correction after the close.
    addSegment(cubic({x, y + ry - ky}, {x + rx - kx, y}, {x + rx, y}));
    addSegment(close());
    changed();
}

void Graphics::drawCircle(double x, double y, double radius) { drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius); }

void Graphics::drawEllipse(double x, double y, double width, double height) {
    double rx = width / 2, ry = height / 2, cx = x + rx, cy = y + ry, kx = rx * KAPPA, ky = ry * KAPPA;
    // Four quarter arcs starting at the rightmost point and ending there, which is also where the
    // pen stays.
    addSegment(move(cx + rx, cy));
    addSegment(cubic({cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry}));
    addSegment(cubic({cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy}));
    addSegment(cubic({cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry}));
    addSegment(cubic({cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy}));
    addSegment(close());
    changed();
}

void Graphics::flushFill() {
    if (!fill_) return;
    // A path of one entry is just the opening move and is dropped. The fill goes in before its
    // strokes, because later items paint over earlier ones.
    if (fill_->path.size() > 1) done_.push_back(std::move(*fill_));
    fill_.reset();
    for (auto& s : fillStrokes_) done_.push_back(std::move(s));
    fillStrokes_.clear();
}

void Graphics::endFill() {
    if (!fill_) return;
    flushFill();
    if (line_) startStroke();
    changed();
}

void Graphics::clear() {
    done_.clear();
    fill_.reset();
    fillStrokes_.clear();
    line_.reset();
    // The line style and pen position are reset too, so drawing after a clear starts unstroked
    // from (0, 0).
    pen_ = {};
    changed();
}

const std::vector<GraphicsItem>& Graphics::items() const {
    if (viewVersion_ == version_) return view_;
    view_.clear();
    auto painted = [](const GraphicsItem& i) { return i.path.size() > 1; };
    std::copy_if(done_.begin(), done_.end(), std::back_inserter(view_), painted);
    // Copied, not moved, since the fill may still grow. The order matches flushFill, so an open
    // fill already shows as it will once ended.
    if (fill_ && painted(*fill_)) view_.push_back(*fill_);
    std::copy_if(fillStrokes_.begin(), fillStrokes_.end(), std::back_inserter(view_), painted);
    viewVersion_ = version_;
    return view_;
}

Rectangle Graphics::bounds(bool withStrokes) const {
    if (boundsVersion_ != version_) {
        boundsCache_[0].reset();
        boundsCache_[1].reset();
        boundsVersion_ = version_;
    }
    // Index 1 holds the bounds with stroke thickness and 0 those without; each is measured only
    // when first asked for.
    auto& slot = boundsCache_[withStrokes ? 1 : 0];
    if (!slot) slot = measure(withStrokes);
    return *slot;
}

Rectangle Graphics::measure(bool withStrokes) const {
    cairo_t* cr = measuringContext();
    Rectangle r;
    for (const GraphicsItem& item : items()) {
        // The context is shared between calls, so each item starts from an empty path; otherwise
        // earlier outlines would count towards its extents.
        cairo_new_path(cr);
        applyItemGeometry(cr, item);
        appendPath(cr, item.path);
        bool stroked = withStrokes && item.kind == GraphicsItem::Stroke;
        // The initial 0 x 0 rectangle is ignored by unionWith, so it does not pull the bounds
        // towards the origin.
        r = r.unionWith(extents(stroked ? cairo_stroke_extents : cairo_path_extents, cr));
    }
    cairo_new_path(cr);
    return r;
}

bool Graphics::hitTest(Point p) const {
    // Stroke thickness is included because the outer half of a stroke lies beyond its path.
    if (!bounds(true).contains(p)) return false;  // most points miss most drawings
    cairo_t* cr = measuringContext();
    bool hit = false;
    for (const GraphicsItem& item : items()) {
        cairo_new_path(cr);
        applyItemGeometry(cr, item);
        appendPath(cr, item.path);
        hit = item.kind == GraphicsItem::Fill ? cairo_in_fill(cr, p.x, p.y) : cairo_in_stroke(cr, p.x, p.y);
        // One hit settles the answer, so painting order does not matter here.
        if (hit) break;
    }
    cairo_new_path(cr);
    return hit;
}

}  // namespace rt
