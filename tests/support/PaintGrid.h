#pragma once
// What an object paints, as opposed to its bounds: an invisible pad or hit area has bounds but
// paints nothing. The object is drawn on its own into a small picture, one pixel per grid point.
//
//   rt::Rectangle seen = testsupport::paintedBounds(*fruit);   // on the stage
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace testsupport {

// An object's own drawing on a grid of about `samplesAcross` points along its longer side, in its
// own coordinates; a point is painted where the drawing is at least half opaque.
struct PaintGrid {
    rt::Rectangle local;
    double step = 0;
    int columns = 0, rows = 0;
    std::shared_ptr<rt::BitmapData> paint;

    bool painted(int column, int row) const { return (paint->getPixel32(column, row) >> 24) >= 0x80; }
    rt::Point point(int column, int row) const {
        return {local.x + (column + 0.5) * step, local.y + (row + 0.5) * step};
    }
};

inline PaintGrid paintGrid(const rt::DisplayObject& object, int samplesAcross = 40) {
    PaintGrid grid;
    grid.local = object.getBounds(&object);
    if (!(grid.local.width > 0) || !(grid.local.height > 0)) return grid;
    grid.step = std::max(grid.local.width, grid.local.height) / samplesAcross;
    grid.columns = std::max(1, int(std::ceil(grid.local.width / grid.step)));
    grid.rows = std::max(1, int(std::ceil(grid.local.height / grid.step)));
    grid.paint = rt::BitmapData::create(grid.columns, grid.rows, true, 0);
    double k = 1 / grid.step;
    grid.paint->draw(object, rt::Matrix{k, 0, 0, k, -grid.local.x * k, -grid.local.y * k});
    return grid;
}

inline bool paintsSomething(const rt::DisplayObject& object) {
    PaintGrid grid = paintGrid(object);
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column)
            if (grid.painted(column, row)) return true;
    return false;
}

// The stage box of what the object paints; empty when it paints nothing.
inline rt::Rectangle paintedBounds(const rt::DisplayObject& object, int samplesAcross = 80) {
    PaintGrid grid = paintGrid(object, samplesAcross);
    double inf = std::numeric_limits<double>::infinity();
    double left = inf, top = inf, right = -inf, bottom = -inf;
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column) {
            if (!grid.painted(column, row)) continue;
            rt::Point at = object.localToGlobal(grid.point(column, row));
            left = std::min(left, at.x), right = std::max(right, at.x);
            top = std::min(top, at.y), bottom = std::max(bottom, at.y);
        }
    if (left > right) return {};
    return {left, top, right - left, bottom - top};
}

}  // namespace testsupport
