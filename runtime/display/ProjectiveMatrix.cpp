/*
 * Maps points and rectangles through a 3x3 matrix, chains and inverts it, and answers NaN, a
 * default rectangle or nullopt where no usable result exists.
 */
#include "runtime/display/ProjectiveMatrix.h"

#include <cmath>
#include <limits>

namespace rt {

ProjectiveMatrix::ProjectiveMatrix(const Matrix& m) : m_{m.a, m.c, m.tx, m.b, m.d, m.ty, 0, 0, 1} {}

Point ProjectiveMatrix::apply(Point p) const {
    double w = m_[6] * p.x + m_[7] * p.y + m_[8];
    // Written as a negation so that a NaN w is caught too.
    if (!(w > 0)) return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    return {(m_[0] * p.x + m_[1] * p.y + m_[2]) / w, (m_[3] * p.x + m_[4] * p.y + m_[5]) / w};
}

ProjectiveMatrix ProjectiveMatrix::concat(const ProjectiveMatrix& then) const {
    const auto& a = then.m_;  // applied second, so it multiplies from the left
    std::array<double, 9> r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) r[i * 3 + j] += a[i * 3 + k] * m_[k * 3 + j];
    return ProjectiveMatrix(r);
}

std::optional<ProjectiveMatrix> ProjectiveMatrix::inverse() const {
    const auto& m = m_;
    // The transposed cofactors, so c[0], c[3] and c[6] give the determinant along the first row.
    // Scaling by 2 and 4 has c[0] = 4 and det = 8, hence 0.5.
    std::array<double, 9> c{m[4] * m[8] - m[5] * m[7], m[2] * m[7] - m[1] * m[8], m[1] * m[5] - m[2] * m[4],
                            m[5] * m[6] - m[3] * m[8], m[0] * m[8] - m[2] * m[6], m[2] * m[3] - m[0] * m[5],
                            m[3] * m[7] - m[4] * m[6], m[1] * m[6] - m[0] * m[7], m[0] * m[4] - m[1] * m[3]};
    double det = m[0] * c[0] + m[1] * c[3] + m[2] * c[6];
    if (det == 0 || !std::isfinite(det)) return std::nullopt;
    // The division also settles the sign: with a negative determinant, undivided values could give
    // apply() a negative w.
    for (double& v : c) v /= det;
    return ProjectiveMatrix(c);
}

Rectangle ProjectiveMatrix::transformRect(const Rectangle& r) const {
    Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}), apply({r.right(), r.bottom()})};
    // Testing x is enough for points behind the viewer, as apply() sets both coordinates to NaN.
    for (const Point& q : p)
        if (std::isnan(q.x)) return {};
    return Rectangle::around(p, 4);
}

}  // namespace rt
