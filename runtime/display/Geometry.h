#pragma once
// Plane geometry in display units: points, axis-aligned rectangles and 2D affine matrices.
#include <optional>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

// An axis-aligned rectangle; a width or height of 0 or less makes it empty.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return !(width > 0) || !(height > 0); }
    // Edges included, so a point on the border of an object's bounds counts as inside.
    bool contains(double px, double py) const { return px >= x && px <= right() && py >= y && py <= bottom(); }
    bool contains(Point p) const { return contains(p.x, p.y); }
    // True when the two share an area (or touch along an edge); empty rectangles touch nothing.
    bool intersects(const Rectangle& o) const;
    // The smallest rectangle covering both. A side without extent in either direction (nothing
    // drawn) is ignored; a line, with extent in one direction only, counts.
    Rectangle unionWith(const Rectangle& o) const;
    // Bounding box of points; empty (0,0,0,0) for no points.
    static Rectangle around(const Point* points, int count);
    bool operator==(const Rectangle&) const = default;
};

// 2D affine transform mapping (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix identity() { return {}; }
    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double radians);
    // The box of a gradient fill: the gradient square (-819.2..819.2 on both axes) rotated,
    // stretched to width x height and placed with its top-left corner at (tx, ty).
    static Matrix gradientBox(double width, double height, double radians = 0, double tx = 0, double ty = 0);

    Point transformPoint(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point deltaTransformPoint(Point p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // This transform followed by `then`.
    Matrix concat(const Matrix& then) const;
    // Nothing when the matrix is singular (a zero scale).
    std::optional<Matrix> inverse() const;
    // Bounds of the transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const;
    bool operator==(const Matrix&) const = default;
};

}  // namespace rt
