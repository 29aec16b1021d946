#include "runtime/render/ShapeRasterCache.h"

#include <gtest/gtest.h>

#include "PixelScene.h"

namespace rt {
namespace {

using namespace rt::testing;

struct Rasters : ::testing::Test {
    ShapeRasterCache cache;
    BitmapData target{100, 100, true, 0};
    cairo_surface_t* surface = cairo_image_surface_create_for_data(target.data(), CAIRO_FORMAT_ARGB32, 100, 100,
                                                                   target.stride());
    cairo_t* cr = cairo_create(surface);
    std::shared_ptr<Shape> shape = rect(0, 0, 10, 10, 0xFF0000);

    ~Rasters() override {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    bool paint(const Matrix& m, double alpha = 1) { return cache.paint(cr, *shape, shape->graphics(), m, alpha); }
};

TEST_F(Rasters, AMovedShapeReusesItsRaster) {
    ASSERT_TRUE(paint(Matrix::translation(5, 5)));
    ASSERT_TRUE(paint(Matrix::translation(40.4, 60)));
    EXPECT_EQ(cache.rasterisations(), 1u);
    cairo_surface_flush(surface);
    EXPECT_EQ(pixel(target, 45, 65), 0xFFFF0000u);
    EXPECT_EQ(pixel(target, 7, 7), 0xFFFF0000u);
}

TEST_F(Rasters, NewScaleRotationOrDrawingMakesANewRaster) {
    const std::pair<std::string, std::function<void()>> changes[] = {
        {"scale", [&] { paint(Matrix::scaling(2, 2)); }},
        {"rotation", [&] { paint(Matrix::rotation(0.3)); }},
        {"drawing", [&] { shape->graphics().drawCircle(3, 3, 2), paint(Matrix::rotation(0.3)); }},
    };
    paint(Matrix::identity());
    std::uint64_t expected = 1;
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_EQ(cache.rasterisations(), ++expected) << name;
    }
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(Rasters, AShapeThatDiedLeavesNothingBehind) {
    paint(Matrix::identity());
    shape.reset();
    shape = rect(0, 0, 10, 10, 0x00FF00);  // often at the dead one's address
    paint(Matrix::identity());
    EXPECT_EQ(cache.rasterisations(), 2u);
    cairo_surface_flush(surface);
    EXPECT_EQ(pixel(target, 5, 5), 0xFF00FF00u);
}

TEST_F(Rasters, HugeDrawingsArePaintedDirectly) {
    shape = rect(0, 0, 4000, 4000, 0x0000FF);
    EXPECT_FALSE(paint(Matrix::identity()));
    EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
}  // namespace rt
