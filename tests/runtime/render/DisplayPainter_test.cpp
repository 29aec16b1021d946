#include "runtime/render/DisplayPainter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "PixelScene.h"
#include "runtime/display/Bitmap.h"
#include "runtime/render/StageRenderer.h"

namespace rt {
namespace {

using namespace rt::testing;

constexpr std::uint32_t WHITE = 0xFFFFFFFF;

// A 100 x 100 design stage drawn 1:1 unless a test stretches it.
struct Scene : ::testing::Test {
    std::shared_ptr<Stage> stage = Stage::create(100, 100);
    std::unique_ptr<StageRenderer> renderer;

    const BitmapData& draw(int screenW = 100, int screenH = 100) {
        if (!renderer) renderer = std::make_unique<StageRenderer>(stage, screenW, screenH);
        renderer->render();
        return renderer->frameBuffer();
    }
    std::uint32_t at(int x, int y) { return pixel(renderer->frameBuffer(), x, y); }
    // A card holding `face`, placed at `at` and turned `degrees` about its vertical axis, on a page
    // whose perspective projection is centred on the stage.
    std::shared_ptr<Sprite> turnedCard(std::shared_ptr<DisplayObject> face, Point at, double degrees) {
        auto page = Sprite::create();
        PerspectiveProjection p;
        p.projectionCenter = {stage->stageWidth() / 2, stage->stageHeight() / 2};
        page->setPerspectiveProjection(p);
        auto card = Sprite::create();
        card->addChild(face);
        card->setX(at.x);
        card->setY(at.y);
        card->setRotationY(degrees);
        page->addChild(card);
        stage->addChild(page);
        return card;
    }
};

TEST_F(Scene, HalfTransparentContainerIsOneGroup) {
    auto group = Sprite::create();
    group->addChild(rect(10, 10, 50, 50, 0xFF0000));
    group->addChild(rect(30, 30, 50, 50, 0xFF0000));
    group->setAlpha(0.5);
    stage->addChild(group);
    save(draw(), "group_alpha");
    // The overlap is no redder than the rest: the children do not show through each other.
    EXPECT_LE(distance(at(20, 20), 0xFFFF8080), 1);
    EXPECT_LE(distance(at(40, 40), 0xFFFF8080), 1);
    EXPECT_LE(distance(at(70, 70), 0xFFFF8080), 1);
    EXPECT_EQ(at(5, 5), WHITE);
}

TEST_F(Scene, HalfTransparentShapeWithOneFillBlendsOnce) {
    stage->addChild(rect(0, 0, 50, 50, 0x0000FF, 0.5));
    auto s = rect(50, 0, 50, 50, 0x0000FF);
    s->setAlpha(0.5);
    stage->addChild(s);
    draw();
    EXPECT_LE(distance(at(25, 25), 0xFF8080FF), 1);
    EXPECT_LE(distance(at(75, 25), 0xFF8080FF), 1);
}

TEST_F(Scene, InvisibleAndMaskObjectsAreNotDrawn) {
    auto hidden = rect(0, 0, 50, 50, 0x000000);
    hidden->setVisible(false);
    auto clear = rect(50, 0, 50, 50, 0x000000);
    clear->setAlpha(0);
    stage->addChild(hidden);
    stage->addChild(clear);
    draw();
    EXPECT_EQ(at(25, 25), WHITE);
    EXPECT_EQ(at(75, 25), WHITE);
}

TEST_F(Scene, VectorMaskShowsOnlyItsCoverage) {
    auto content = Sprite::create();
    content->addChild(rect(0, 0, 100, 100, 0x00FF00));
    auto mask = circle(50, 50, 30, 0x000000);
    content->addChild(mask);
    content->setMask(mask);
    stage->addChild(content);
    save(draw(), "vector_mask");
    EXPECT_EQ(at(50, 50), 0xFF00FF00u);  // inside: the content, not the mask's black
    EXPECT_EQ(at(75, 50), 0xFF00FF00u);
    EXPECT_EQ(at(5, 5), WHITE);           // outside the circle
    EXPECT_EQ(at(50, 85), WHITE);
}

TEST_F(Scene, RoundedRectangleMaskCutsTheCorners) {
    auto icon = Sprite::create();
    icon->addChild(rect(0, 0, 84, 84, 0x0000FF));
    auto frame = Shape::create();
    frame->graphics().beginFill(0xFFFFFF);
    frame->graphics().drawRoundRect(0, 0, 42, 42, 15, 15);
    frame->graphics().endFill();
    frame->setScaleX(2);
    frame->setScaleY(2);
    icon->addChild(frame);
    icon->setMask(frame);
    icon->setX(8);
    icon->setY(8);
    stage->addChild(icon);
    save(draw(), "round_mask");
    EXPECT_EQ(at(9, 9), WHITE);                 // the corner is cut
    EXPECT_EQ(at(8 + 42, 9), 0xFF0000FFu);       // the middle of the top edge is not
    EXPECT_EQ(at(8 + 83, 8 + 83 - 42), 0xFF0000FFu);
    EXPECT_EQ(at(8 + 83, 8 + 83), WHITE);
}

TEST_F(Scene, PictureMaskUsesThePictureCoverage) {
    auto content = Sprite::create();
    content->addChild(rect(0, 0, 100, 100, 0xFF0000));
    auto half = BitmapData::create(100, 100, true, 0);
    half->fillRect({0, 0, 50, 100}, 0xFF000000);
    auto mask = Bitmap::create(half);
    content->addChild(mask);
    content->setMask(mask);
    stage->addChild(content);
    draw();
    EXPECT_EQ(at(25, 50), 0xFFFF0000u);
    EXPECT_EQ(at(75, 50), WHITE);
}

TEST_F(Scene, StageIsStretchedOnEachAxis) {
    stage->addChild(rect(0, 0, 50, 50, 0x000000));
    save(draw(300, 200), "stretched");
    EXPECT_DOUBLE_EQ(renderer->scaleX(), 3);
    EXPECT_DOUBLE_EQ(renderer->scaleY(), 2);
    EXPECT_EQ(at(149, 99), 0xFF000000u);
    EXPECT_EQ(at(150, 50), WHITE);
    EXPECT_EQ(at(50, 100), WHITE);
    EXPECT_EQ(renderer->toDesign(150, 100), (Point{50, 50}));
}

TEST_F(Scene, PicturesAreFilteredOnlyWhenSmoothed) {
    auto two = BitmapData::create(2, 1);
    two->setPixel32(0, 0, 0xFFFF0000);
    two->setPixel32(1, 0, 0xFF0000FF);
    auto sharp = Bitmap::create(two, false);
    sharp->setScaleX(20);
    sharp->setScaleY(20);
    auto smooth = Bitmap::create(two, true);
    smooth->setScaleX(20);
    smooth->setScaleY(20);
    smooth->setY(50);
    stage->addChild(sharp);
    stage->addChild(smooth);
    save(draw(), "smoothing");
    EXPECT_EQ(at(19, 10), 0xFFFF0000u);
    EXPECT_EQ(at(20, 10), 0xFF0000FFu);
    const std::uint32_t mid = at(20, 60);
    EXPECT_GT(channel(mid, 16), 60);  // a blend of red and blue
    EXPECT_GT(channel(mid, 0), 60);
}

TEST_F(Scene, DisposedPictureDrawsNothing) {
    auto data = BitmapData::create(10, 10, false, 0xFF000000);
    stage->addChild(Bitmap::create(data));
    draw();
    EXPECT_EQ(at(5, 5), 0xFF000000u);
    data->dispose();
    draw();
    EXPECT_EQ(at(5, 5), WHITE);
}

TEST_F(Scene, LinearGradientRunsAcrossItsBox) {
    auto s = Shape::create();
    s->graphics().beginGradientFill("linear", {0xFF0000, 0x0000FF}, {1, 1}, {0, 255}, Matrix::gradientBox(100, 100));
    s->graphics().drawRect(0, 0, 100, 100);
    s->graphics().endFill();
    stage->addChild(s);
    save(draw(), "gradient");
    EXPECT_LE(distance(at(0, 50), 0xFFFF0000), 8);
    EXPECT_LE(distance(at(99, 50), 0xFF0000FF), 8);
    EXPECT_LE(distance(at(50, 50), 0xFF800080), 8);
}

TEST_F(Scene, ZeroScaleDrawsNothingAndBreaksNothing) {
    auto flat = rect(0, 0, 50, 50, 0x000000);
    flat->setScaleX(0);
    stage->addChild(flat);
    stage->addChild(rect(50, 50, 50, 50, 0x000000));
    draw();
    EXPECT_EQ(at(10, 10), WHITE);
    EXPECT_EQ(at(75, 75), 0xFF000000u);
}

// The card turn: a card turned 60 degrees about its vertical centre line under a perspective
// projection is a trapezoid: its near edge taller than its far edge, not a squashed rectangle.
TEST_F(Scene, TurnedCardIsATrueTrapezoid) {
    auto card = turnedCard(rect(-30, -30, 60, 60, 0x000000), {50, 50}, 60);
    save(draw(), "turned_card");

    // Where the card's corners land, computed from the display tree's own projective map.
    const ProjectiveMatrix m = card->concatenatedMatrix();
    const Point tl = m.apply({-30, -30}), bl = m.apply({-30, 30}), tr = m.apply({30, -30}), br = m.apply({30, 30});
    const double leftHeight = bl.y - tl.y, rightHeight = br.y - tr.y;
    ASSERT_GT(std::abs(leftHeight - rightHeight), 4) << "the projection must foreshorten one edge";
    // Column height of painted pixels next to each vertical edge follows the projected edges.
    auto columnHeight = [&](int x) {
        int n = 0;
        for (int y = 0; y < 100; ++y) n += channel(at(x, y), 16) < 128;
        return n;
    };
    const int leftX = int(std::ceil(std::max(tl.x, bl.x))) + 1, rightX = int(std::floor(std::min(tr.x, br.x))) - 1;
    EXPECT_NEAR(columnHeight(leftX), leftHeight, 3);
    EXPECT_NEAR(columnHeight(rightX), rightHeight, 3);
    EXPECT_NEAR(rightX - leftX, (tr.x - tl.x) - 2, 3);
    EXPECT_EQ(at(int(tl.x) - 2, 50), WHITE);
    EXPECT_EQ(at(int(tr.x) + 2, 50), WHITE);
}

// Mid-turn, off the projection centre, the card's top and bottom edges slope; the pixels beyond
// them map to points outside the card's picture and must stay as they were, with no stray
// columns of the card's colour above or below it.
TEST_F(Scene, TurnedCardLeavesThePixelsAroundItUntouched) {
    stage = Stage::create(200, 150);
    auto card = turnedCard(rect(-60, -45, 120, 90, 0x3399EE), {80, 75}, 35);
    card->setZ(120);
    const BitmapData& frame = draw(400, 300);
    save(frame, "turned_card_edges");

    const ProjectiveMatrix m = card->concatenatedMatrix();
    const Point corners[] = {m.apply({-60, -45}), m.apply({60, -45}), m.apply({60, 45}), m.apply({-60, 45})};
    // Signed distance in screen pixels of a pixel centre from the card, negative inside.
    auto outside = [&](int x, int y) {
        double d = -1e9;
        for (int i = 0; i < 4; ++i) {
            Point a = corners[i], b = corners[(i + 1) % 4];
            double ax = a.x * 2, ay = a.y * 2, bx = b.x * 2, by = b.y * 2;
            double nx = by - ay, ny = ax - bx, len = std::hypot(nx, ny);
            d = std::max(d, ((x + 0.5 - ax) * nx + (y + 0.5 - ay) * ny) / len);
        }
        return d;
    };
    ASSERT_LT(outside(160, 150), 0) << "the card covers the middle of its place";
    EXPECT_EQ(pixel(frame, 160, 150), 0xFF3399EEu);
    long stray = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (outside(x, y) > 1.5 && pixel(frame, x, y) != WHITE) ++stray;
    EXPECT_EQ(stray, 0);
}

// Close to the viewer a card projects far beyond the screen; it still paints what is visible.
TEST_F(Scene, CardNearlyAtTheViewerPaintsOnlyTheScreen) {
    auto card = Sprite::create();
    card->addChild(rect(-40, -40, 80, 80, 0x000000));
    card->setX(50);
    card->setY(50);
    stage->addChild(card);
    const double focal = PerspectiveProjection{}.focalLength(100);
    card->setZ(-focal * (1 - 1.0 / 100000));  // 100000 times nearer: 8 million pixels across
    ASSERT_GT(card->getBounds(nullptr).width, 1e6);
    draw();
    EXPECT_EQ(at(50, 50), 0xFF000000u);
    EXPECT_EQ(at(0, 99), 0xFF000000u);
}

}  // namespace
}  // namespace rt
