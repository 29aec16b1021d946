#pragma once
#include <cmath>

#include "runtime/display/Geometry.h"

namespace rt {

// How a container shows its children that are turned about the vertical axis or moved in depth:
// a point at depth z is drawn towards the projection centre by focal / (focal + z).
struct PerspectiveProjection {
    double fieldOfView = 55;  // degrees, across the view width
    Point projectionCenter;   // in the coordinates of the container that holds the projection

    // The viewer's distance for a view `viewWidth` units wide (the stage width).
    double focalLength(double viewWidth) const {
        constexpr double pi = 3.14159265358979323846;
        return viewWidth / 2 / std::tan(fieldOfView * pi / 360);
    }
};

}  // namespace rt
