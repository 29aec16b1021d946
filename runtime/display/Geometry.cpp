/*
 * Works out overlaps and unions of rectangles, and composes, inverts and applies affine matrices.
 * In a chain of concat calls the leftmost transform reaches the point first. Results come back as
 * new values, so the operands stay as they were.
 */
#include "runtime/display/Geometry.h"

#include <algorithm>
#include <cmath>

namespace rt {

bool Rectangle::intersects(const Rectangle& o) const {
    if (isEmpty() || o.isEmpty()) return false;
    return x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
}

Rectangle Rectangle::unionWith(const Rectangle& o) const {
    // Both sides must lack extent before a rectangle is skipped, so isEmpty would be too strict: a
    // 10 x 0 line still widens the union.
    auto nothing = [](const Rectangle& r) { return !(r.width > 0) && !(r.height > 0); };
    if (nothing(o)) return *this;
    if (nothing(*this)) return o;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
}

Rectangle Rectangle::around(const Point* points, int count) {
    if (count <= 0) return {};
    double l = points[0].x, r = l, t = points[0].y, b = t;
    for (int i = 1; i < count; ++i) {
        l = std::min(l, points[i].x);
        r = std::max(r, points[i].x);
        t = std::min(t, points[i].y);
        b = std::max(b, points[i].y);
    }
    return {l, t, r - l, b - t};
}

Matrix Matrix::rotation(double radians) {
    double c = std::cos(radians), s = std::sin(radians);
    return {c, s, -s, c, 0, 0};
}

Matrix Matrix::gradientBox(double width, double height, double radians, double tx, double ty) {
    constexpr double half = 819.2;
    // Turning comes before stretching, and the shift aims at the box's centre: with no rotation,
    // width 200 and tx 10, x = -819.2 scales to -100 and lands on 10.
    return rotation(radians)
        .concat(scaling(width / (2 * half), height / (2 * half)))
        .concat(translation(tx + width / 2, ty + height / 2));
}

Matrix Matrix::concat(const Matrix& m) const {
    return {a * m.a + b * m.c,         a * m.b + b * m.d,         c * m.a + d * m.c,
            c * m.b + d * m.d,         tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
}

std::optional<Matrix> Matrix::inverse() const {
    double det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) return std::nullopt;
    Matrix r{d / det, -b / det, -c / det, a / det, 0, 0};
    // Chosen so that the inverse sends (tx, ty), the image of the origin, back to (0, 0).
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Rectangle Matrix::transformRect(const Rectangle& r) const {
    // Rotation or skew can make any corner the outermost, so all four are transformed.
    Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}), transformPoint({r.x, r.bottom()}),
                  transformPoint({r.right(), r.bottom()})};
    return Rectangle::around(p, 4);
}

}  // namespace rt
