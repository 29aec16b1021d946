/*
 * Reads an inline drawing from its JSON node into items that can be painted, reporting each
 * problem at its position and carrying on. The outline of an item is read before its fill, because
 * a gradient without a box takes the bounds of the outline's steps. Rectangles, circles, polygons
 * and SVG paths all end up as the same kind of steps, so later code needs no knowledge of the
 * notation used.
 */
#include "runtime/content/ShapeReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "runtime/content/JsonFields.h"
#include "runtime/content/SvgPathParser.h"

namespace rt {

using nlohmann::json;

namespace {

// The keys that name an outline; an item must have exactly one of them.
constexpr const char* OUTLINES[] = {"rect", "ellipse", "circle", "polygon", "path"};

// A list of `count` numbers (count 0: any even number, at least three pairs).
std::optional<std::vector<double>> numbers(const JsonFields& f, const char* key, std::size_t count) {
    // The field must be present, as the pointer is not tested; callers look for the key first.
    const json& v = *f.get(key);
    bool ok = v.is_array() && std::all_of(v.begin(), v.end(), [](const json& n) { return n.is_number(); });
    ok = ok && (count ? v.size() == count : v.size() >= 6 && v.size() % 2 == 0);
    if (!ok) {
        f.problem(f.at(key), count ? "expected " + std::to_string(count) + " numbers"
                                   : "expected x, y pairs of at least three points");
        return std::nullopt;
    }
    return v.get<std::vector<double>>();
}

// Copies the values into the fixed array of six, so v must not be longer than that. Places an
// operation does not use stay 0.
DrawStep step(DrawStep::Op op, const std::vector<double>& v) {
    DrawStep s{op, {}};
    std::copy(v.begin(), v.end(), s.v.begin());
    return s;
}

// Without a corner the step is a plain Rect. Otherwise two values are appended to the four of the
// rectangle to fill a RoundRect: [0, 0, 40, 20] with corner 8 becomes 0 0 40 20 8 8.
void readCorner(const JsonFields& f, std::vector<double>& rect, ShapeItem& item) {
    const json* c = f.get("corner");
    if (!c) {
        item.steps.push_back(step(DrawStep::Rect, rect));
        return;
    }
    if (c->is_number() && c->get<double>() >= 0) {
        rect.insert(rect.end(), {c->get<double>(), c->get<double>()});
    } else if (c->is_array() && c->size() == 2 && (*c)[0].is_number() && (*c)[1].is_number()) {
        rect.insert(rect.end(), {(*c)[0].get<double>(), (*c)[1].get<double>()});
    } else {
        f.problem(f.at("corner"), "expected a corner diameter or [width, height]");
        // Zero corners keep the step complete after the problem was reported, so the rest of the
        // item can still be read.
        rect.insert(rect.end(), {0, 0});
    }
    item.steps.push_back(step(DrawStep::RoundRect, rect));
}

// Six numbers such as 0 0 10 0 5 8 give a MoveTo, two LineTo and a Close. The numbers must already
// be checked as pairs.
void readPolygon(const std::vector<double>& v, ShapeItem& item) {
    item.steps.push_back(step(DrawStep::MoveTo, {v[0], v[1]}));
    for (std::size_t i = 2; i < v.size(); i += 2) item.steps.push_back(step(DrawStep::LineTo, {v[i], v[i + 1]}));
    item.steps.push_back(step(DrawStep::Close, {}));
}

void readPath(const JsonFields& f, ShapeItem& item) {
    const json& d = *f.get("path");
    if (!d.is_string()) {
        f.problem(f.at("path"), "expected SVG path data such as \"M0 0 L10 0 L5 8 Z\"");
        return;
    }
    try {
        item.steps = parseSvgPath(d.get_ref<const std::string&>());
    } catch (const std::invalid_argument& e) {
        // The parser reports bad data by throwing. The assignment is then never made, so the item
        // keeps no steps, and the message gains its place in the document here.
        f.problem(f.at("path"), e.what());
    }
}

void readOutline(const JsonFields& f, const char* kind, ShapeItem& item) {
    std::string k = kind;
    if (k == "path") return readPath(f, item);
    // A circle has three numbers, a rect or an ellipse four; 0 asks for a polygon's open-ended
    // list of pairs.
    auto v = numbers(f, kind, k == "circle" ? 3 : k == "polygon" ? 0 : 4);
    if (!v) return;
    if (k == "rect") readCorner(f, *v, item);
    else if (k == "ellipse") item.steps.push_back(step(DrawStep::Ellipse, *v));
    else if (k == "circle") item.steps.push_back(step(DrawStep::Circle, *v));
    else readPolygon(*v, item);
}

// Bounds of the outline's points (control points included), the default box of a gradient.
void outlineBox(const ShapeItem& item, FillDefinition& fill) {
    // Starts inside out, so the first point taken sets all four sides. A circle at 10 10 with
    // radius 5 gives the box 5 5 10 10.
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    auto take = [&](double x, double y) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    };
    for (const DrawStep& s : item.steps) {
        switch (s.op) {
            case DrawStep::Rect: case DrawStep::RoundRect: case DrawStep::Ellipse:
                take(s.v[0], s.v[1]), take(s.v[0] + s.v[2], s.v[1] + s.v[3]); break;
            case DrawStep::Circle: take(s.v[0] - s.v[2], s.v[1] - s.v[2]), take(s.v[0] + s.v[2], s.v[1] + s.v[2]); break;
            // Each curve takes its own last points and falls through to the cases that take the
            // earlier ones, ending with the first pair.
            case DrawStep::CubicTo: take(s.v[4], s.v[5]), take(s.v[2], s.v[3]); [[fallthrough]];
            case DrawStep::CurveTo: take(s.v[2], s.v[3]); [[fallthrough]];
            case DrawStep::MoveTo: case DrawStep::LineTo: take(s.v[0], s.v[1]); break;
            case DrawStep::Close: break;
        }
    }
    // Still inside out means there were no points, as after a path that failed to parse; the box
    // then stays as it was instead of becoming infinite.
    if (x0 > x1) return;
    fill.boxX = x0, fill.boxY = y0, fill.boxWidth = x1 - x0, fill.boxHeight = y1 - y0;
}

std::vector<ColorStop> readStops(const JsonFields& f, const char* key) {
    const json& list = *f.get(key);
    std::vector<ColorStop> stops;
    // At least two stops are also what keeps the division below from dividing by zero.
    if (!list.is_array() || list.size() < 2) {
        f.problem(f.at(key), "expected a list of at least two colour stops");
        return stops;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        ColorStop s;
        // Spreads the stops evenly unless they say otherwise: three stops get 0, 127.5 and 255.
        s.ratio = 255.0 * i / (list.size() - 1);
        if (auto c = JsonFields::parseColor(list[i])) {
            s.color = *c;
        } else {
            JsonFields stop(list[i], f.at(key) + "/" + std::to_string(i), f.symbol(), f.problems());
            stop.allowOnly({"color", "alpha", "ratio"});
            s.color = stop.color("color", 0);
            s.alpha = stop.number("alpha", 1, 0, 1);
            // The even position is the default, so a stop may set only its colour or alpha and
            // keep its place.
            s.ratio = stop.number("ratio", s.ratio, 0, 255);
        }
        stops.push_back(s);
    }
    return stops;
}

// Expects the fill's box to hold the outline's bounds already; it is replaced only by a "box" of
// four valid numbers.
void readGradient(const JsonFields& f, FillDefinition& fill) {
    f.allowOnly({"linear", "radial", "box", "rotation", "focal"});
    const char* key = f.has("linear") ? "linear" : "radial";
    fill.kind = f.has("linear") ? FillDefinition::Linear : FillDefinition::Radial;
    fill.stops = readStops(f, key);
    fill.rotation = f.number("rotation", 0);
    fill.focalPointRatio = f.number("focal", 0, -1, 1);
    if (!f.has("box")) return;
    if (auto box = numbers(f, "box", 4)) {
        fill.boxX = (*box)[0], fill.boxY = (*box)[1], fill.boxWidth = (*box)[2], fill.boxHeight = (*box)[3];
    }
}

std::optional<FillDefinition> readFill(const JsonFields& item, const ShapeItem& shape) {
    const json* v = item.get("fill");
    if (!v) return std::nullopt;
    FillDefinition fill;
    // A plain colour is tried first and leaves the fill solid with alpha 1.
    if (auto c = JsonFields::parseColor(*v)) {
        fill.color = *c;
        return fill;
    }
    if (!v->is_object()) {
        item.problem(item.at("fill"), "expected a colour such as \"#ff8800\" or a gradient, found " + v->dump());
        return std::nullopt;
    }
    JsonFields f(*v, item.at("fill"), item.symbol(), item.problems());
    if (f.has("linear") || f.has("radial")) {
        // Must run before readGradient, or it would overwrite a box given in the document.
        outlineBox(shape, fill);
        readGradient(f, fill);
    } else {
        f.allowOnly({"color", "alpha"});
        fill.color = f.color("color", 0);
        fill.alpha = f.number("alpha", 1, 0, 1);
    }
    return fill;
}

// A plain colour means a line of width 1 and alpha 1, the defaults of StrokeDefinition.
std::optional<StrokeDefinition> readStroke(const JsonFields& item) {
    const json* v = item.get("stroke");
    if (!v) return std::nullopt;
    StrokeDefinition stroke;
    if (auto c = JsonFields::parseColor(*v)) {
        stroke.color = *c;
        return stroke;
    }
    JsonFields f(*v, item.at("stroke"), item.symbol(), item.problems());
    f.allowOnly({"width", "color", "alpha"});
    stroke.width = f.number("width", 1, 0, 1000);
    stroke.color = f.color("color", 0);
    stroke.alpha = f.number("alpha", 1, 0, 1);
    return stroke;
}

ShapeItem readItem(const JsonFields& f) {
    ShapeItem item;
    std::vector<const char*> outlines;
    for (const char* k : OUTLINES)
        if (f.has(k)) outlines.push_back(k);
    if (outlines.size() != 1) {
        f.problem(f.pointer(), "a shape item needs exactly one of rect, ellipse, circle, polygon, path");
        // With no outline or several there is no telling which was meant, so the item comes back
        // without steps and its fill and stroke are not read.
        return item;
    }
    f.allowOnly({outlines[0], "corner", "fill", "stroke"});
    if (f.has("corner") && std::string(outlines[0]) != "rect") f.problem(f.at("corner"), "only a rect has corners");
    readOutline(f, outlines[0], item);
    item.fill = readFill(f, item);
    item.stroke = readStroke(f);
    // Tests whether the fields are there, not whether they could be read, so a malformed fill does
    // not cause this second message.
    if (!f.has("fill") && !f.has("stroke")) f.problem(f.pointer(), "a shape item needs a fill or a stroke to be seen");
    return item;
}

}  // namespace

// Anything but a non-empty list gives a shape without items. Entries that are not objects are left
// out, and the others keep their painting order.
ShapeDefinition readShape(const json& node, const std::string& pointer, const std::string& symbol,
                          ContentProblems& problems) {
    ShapeDefinition shape;
    if (!node.is_array() || node.empty()) {
        problems.add(symbol, pointer, "a shape is a non-empty list of items");
        return shape;
    }
    for (std::size_t i = 0; i < node.size(); ++i) {
        JsonFields f(node[i], pointer + "/" + std::to_string(i), symbol, problems);
        if (f.isObject()) shape.items.push_back(readItem(f));
    }
    return shape;
}

}  // namespace rt
