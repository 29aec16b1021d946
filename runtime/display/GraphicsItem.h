#pragma once
// What a Graphics drawing turns into: an ordered list of filled and stroked paths. The renderer
// paints them in order; bounds and hit tests measure the same list.
#include <cstdint>
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt {

struct PathSegment {
    enum Kind { MoveTo, LineTo, CubicTo, Close };
    Kind kind;
    Point p[3];  // MoveTo/LineTo use p[0]; CubicTo: control 1, control 2, end
};
using Path = std::vector<PathSegment>;

struct GradientStop {
    std::uint32_t color;  // 0xRRGGBB
    double alpha;         // 0..1
    double ratio;         // 0..255 along the gradient
};

struct FillStyle {
    enum Kind { Solid, LinearGradient, RadialGradient };
    Kind kind = Solid;
    std::uint32_t color = 0;  // 0xRRGGBB, solid fills
    double alpha = 1;         // solid fills
    std::vector<GradientStop> stops;
    // Gradient space to shape space (see Matrix::gradientBox): a linear gradient runs along x
    // from -819.2 to 819.2, a radial one has that radius around the origin.
    Matrix matrix;
    // Radial gradients: where the focus sits between centre (0) and edge (+/-1) along x.
    double focalPointRatio = 0;
};

struct LineStyle {
    double thickness = 0;  // 0 draws the thinnest visible line
    std::uint32_t color = 0;
    double alpha = 1;
};

struct GraphicsItem {
    enum Kind { Fill, Stroke };
    Kind kind;
    Path path;
    FillStyle fill;  // Fill items: painted with the even-odd rule, every subpath closed
    LineStyle line;  // Stroke items: round caps and joins
};

}  // namespace rt
