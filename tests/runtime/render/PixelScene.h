#pragma once
// Small scenes for pixel tests: shapes in a few lines, pixel reads, and the frame written as a PNG
// into the build's output folder so a failing picture can be looked at.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/render/PngFile.h"

namespace rt::testing {

inline std::shared_ptr<Shape> rect(double x, double y, double w, double h, std::uint32_t rgb, double alpha = 1) {
    auto s = Shape::create();
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

inline std::shared_ptr<Shape> circle(double cx, double cy, double r, std::uint32_t rgb) {
    auto s = Shape::create();
    s->graphics().beginFill(rgb);
    s->graphics().drawCircle(cx, cy, r);
    s->graphics().endFill();
    return s;
}

// 0xAARRGGBB without premultiplication.
inline std::uint32_t pixel(const BitmapData& b, int x, int y) { return b.getPixel32(x, y); }

inline int channel(std::uint32_t argb, int shift) { return int((argb >> shift) & 0xFF); }

// Largest difference of any channel between two pixels.
inline int distance(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int shift : {0, 8, 16, 24}) d = std::max(d, std::abs(channel(a, shift) - channel(b, shift)));
    return d;
}

inline void save(const BitmapData& b, const std::string& name) {
    PngFile::write(b, std::string(TEST_OUT_DIR) + "/render_" + name + ".png");
}

// Count of pixels whose colours differ by more than `tolerance` in any channel.
inline long differingPixels(const BitmapData& a, const BitmapData& b, int tolerance = 0) {
    long n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += distance(a.getPixel32(x, y), b.getPixel32(x, y)) > tolerance;
    return n;
}

}  // namespace rt::testing
