#pragma once
// A projective transform of the plane (3x3, homogeneous). It is what a flat display object
// turned about the vertical axis and seen through a perspective projection becomes in its
// parent's space; for ordinary objects it is just their affine matrix.
#include <array>
#include <optional>

#include "runtime/display/Geometry.h"

namespace rt {

class ProjectiveMatrix {
public:
    ProjectiveMatrix() = default;
    explicit ProjectiveMatrix(const Matrix& m);
    // Row-major: (x, y, 1) maps to (m[0]x + m[1]y + m[2], m[3]x + m[4]y + m[5]) / (m[6]x + m[7]y + m[8]).
    explicit ProjectiveMatrix(const std::array<double, 9>& m) : m_(m) {}

    const std::array<double, 9>& values() const { return m_; }
    bool isAffine() const { return m_[6] == 0 && m_[7] == 0 && m_[8] == 1; }
    // The affine part; exact when isAffine().
    Matrix affine() const { return {m_[0], m_[3], m_[1], m_[4], m_[2], m_[5]}; }

    // A point behind the viewer (w <= 0) maps to NaN coordinates.
    Point apply(Point p) const;
    // This transform followed by `then`.
    ProjectiveMatrix concat(const ProjectiveMatrix& then) const;
    std::optional<ProjectiveMatrix> inverse() const;
    Rectangle transformRect(const Rectangle& r) const;

private:
    std::array<double, 9> m_{1, 0, 0, 0, 1, 0, 0, 0, 1};
};

}  // namespace rt
