/*
 * Paints shapes through the raster cache onto a cairo surface, and uses the cache's counters to
 * tell a reused raster from a new one. The pixels are checked as well, since a reused raster could
 * be stale. Further tests cover the byte budget, which is enforced as frames begin and shapes are
 * painted, and the drawings too large to be cached.
 */
#include "runtime/render/ShapeRasterCache.h"

#include <gtest/gtest.h>

#include <cmath>

#include "PixelScene.h"
#include "runtime/render/GraphicsPainter.h"

namespace rt {
namespace {

using namespace rt::testing;

struct Rasters : ::testing::Test {
    ShapeRasterCache cache;
    // The cairo surface draws straight into this bitmap's memory without copying it, so the bitmap
    // must be declared before the surface and outlive it.
    BitmapData target{100, 100, true, 0};
    cairo_surface_t* surface = cairo_image_surface_create_for_data(target.data(), CAIRO_FORMAT_ARGB32, 100, 100,
                                                                   target.stride());
    cairo_t* cr = cairo_create(surface);
    std::shared_ptr<Shape> shape = rect(0, 0, 10, 10, 0xFF0000);

    // The context goes first, then the surface; the bitmap they write to is destroyed after this
    // body.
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
    // Cairo may hold back drawing, so it is flushed before the bitmap's memory is read directly.
    cairo_surface_flush(surface);
    EXPECT_EQ(pixel(target, 45, 65), 0xFFFF0000u);
    EXPECT_EQ(pixel(target, 7, 7), 0xFFFF0000u);
}

TEST_F(Rasters, NewScaleRotationOrDrawingMakesANewRaster) {
    // The steps build on each other: the last one repeats the rotation of the one before, so only
    // the changed drawing can cause its new raster.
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
    // Four rasters were made but one is left, because a shape's new raster replaces its old one.
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(Rasters, AShapeThatDiedLeavesNothingBehind) {
    paint(Matrix::identity());
    shape.reset();
    // A cache that trusted the address alone would paint the dead shape's red raster here, so both
    // the count and the colour are checked.
    shape = rect(0, 0, 10, 10, 0x00FF00);  // often at the dead one's address
    paint(Matrix::identity());
    EXPECT_EQ(cache.rasterisations(), 2u);
    cairo_surface_flush(surface);
    EXPECT_EQ(pixel(target, 5, 5), 0xFF00FF00u);
}

// A breathing button: scaled up and down around its size, it is rasterised once with headroom
// when it first grows, and then drawn scaled; it looks like its directly painted self.
TEST_F(Rasters, AShapeAnimatedOnlyInScaleIsNotRasterisedEveryFrame) {
    shape = circle(0, 0, 12, 0x2244CC);
    auto breath = [](int frame) { return 2 * (1 + 0.05 * (1 - std::cos(frame * 0.3))); };  // 2 .. 2.2
    for (int frame = 0; frame <= 40; ++frame) ASSERT_TRUE(paint({breath(frame), 0, 0, breath(frame), 50, 50}));
    EXPECT_LE(cache.rasterisations(), 2u);
    BitmapData direct{100, 100, false, 0xFFFFFFFF};  // on white: faint edge pixels compare by what shows
    // Frame 40 has a scale of about 2.016, well below the peak of 2.2, so the cached raster is
    // drawn scaled down when compared.
    const Matrix last{breath(40), 0, 0, breath(40), 50, 50};
    cairo_surface_t* s = cairo_image_surface_create_for_data(direct.data(), CAIRO_FORMAT_ARGB32, 100, 100, direct.stride());
    cairo_t* dcr = cairo_create(s);
    cairo_matrix_t m{last.a, 0, 0, last.d, last.tx, last.ty};
    cairo_set_matrix(dcr, &m);
    paintGraphics(dcr, shape->graphics(), 1);
    cairo_destroy(dcr);
    cairo_surface_destroy(s);
    // The 41 frames painted over each other are wiped to white, so that both bitmaps hold a single
    // painting on the same ground.
    target.fillRect(target.rect(), 0xFFFFFFFF);
    target.touch();
    paint(last);
    cairo_surface_flush(surface);
    // Filtered down from the larger raster: the edge pixels soften, none is wholly wrong.
    EXPECT_EQ(differingPixels(target, direct, 64), 0);
    // The circle's radius is about 24 pixels here and its outline about 152 long, so the limit
    // leaves room for little more than the edge.
    EXPECT_LT(differingPixels(target, direct, 8), 200);
}

// The budget holds: older rasters make room for new ones, dead objects' rasters go at the next
// frame, and what the current frame paints stays.
TEST(RasterBudget, KeepsToItsBytesDroppingTheDeadAndTheLeastRecentlyPainted) {
    // A 97 x 97 raster needs at least 37636 bytes. Four fit into the 160000 and five do not.
    ShapeRasterCache cache(4 * 100 * 100 * 4);  // four 100 x 100 rasters
    BitmapData target{10, 10, true, 0};
    cairo_surface_t* surface = cairo_image_surface_create_for_data(target.data(), CAIRO_FORMAT_ARGB32, 10, 10,
                                                                   target.stride());
    cairo_t* cr = cairo_create(surface);
    std::vector<std::shared_ptr<Shape>> shapes;
    for (int i = 0; i < 6; ++i) shapes.push_back(rect(0, 0, 97, 97, 0x112233 * i));
    auto paintShape = [&](int i) { return cache.paint(cr, *shapes[i], shapes[i]->graphics(), Matrix::identity(), 1); };
    for (int i = 0; i < 6; ++i) {
        cache.beginFrame();
        EXPECT_TRUE(paintShape(i));
        EXPECT_LE(cache.bytes(), 4 * 100 * 100 * 4);
    }
    EXPECT_EQ(cache.size(), 4u);
    EXPECT_TRUE(paintShape(5)) << "the newest stayed";
    // Still six, one for each shape, so painting the newest again used its stored raster.
    EXPECT_EQ(cache.rasterisations(), 6u);
    shapes[5].reset();
    // The dead shape's raster is dropped here, at the start of a frame, which takes the count from
    // 4 to 3.
    cache.beginFrame();
    EXPECT_EQ(cache.size(), 3u);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

TEST_F(Rasters, AFullScreenDrawingOfATabletIsCached) {
    // At four bytes a pixel this is about 12.6 million bytes, which the default budget has to
    // admit. The target is only 100 x 100, so the whole drawing is cached and not just the visible
    // part.
    shape = rect(0, 0, 2048, 1536, 0x0000FF);
    EXPECT_TRUE(paint(Matrix::identity()));
    EXPECT_TRUE(paint(Matrix::translation(0, 0)));
    EXPECT_EQ(cache.rasterisations(), 1u);
}

TEST_F(Rasters, HugeDrawingsArePaintedDirectly) {
    shape = rect(0, 0, 4000, 4000, 0x0000FF);
    // This would take 64 million bytes. False tells the caller that nothing was cached and it has
    // to paint the shape itself.
    EXPECT_FALSE(paint(Matrix::identity()));
    EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
}  // namespace rt
