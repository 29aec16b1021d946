#include "runtime/render/StageRenderer.h"

#include <gtest/gtest.h>

#include <functional>

#include "PixelScene.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Bitmap.h"

namespace rt {
namespace {

using namespace rt::testing;

// A stage stretched unevenly onto the screen, as on a real device, with nested groups, a
// half-transparent group, a mask and a turned card.
struct Repaint : ::testing::Test {
    std::shared_ptr<Stage> stage = Stage::create(200, 150);
    StageRenderer renderer{stage, 300, 200};
    std::shared_ptr<Sprite> groupA = Sprite::create(), groupB = Sprite::create(), masked = Sprite::create();
    std::shared_ptr<Shape> a1 = rect(0, 0, 30, 20, 0xCC2222), a2 = circle(40, 30, 12, 0x22CC22);
    std::shared_ptr<Shape> b1 = rect(0, 0, 25, 25, 0x2222CC), maskShape = circle(30, 30, 20, 0);
    std::shared_ptr<Sprite> card = Sprite::create();

    void SetUp() override {
        groupA->addChild(a1);
        groupA->addChild(a2);
        groupA->setX(10.3);
        groupA->setY(12.7);
        groupB->addChild(b1);
        groupB->setX(120);
        groupB->setY(20);
        groupB->setAlpha(0.6);
        groupB->addChild(rect(10, 10, 25, 25, 0x8822CC));
        masked->addChild(rect(0, 0, 60, 60, 0xEEAA00));
        masked->addChild(maskShape);
        masked->setMask(maskShape);
        masked->setX(20);
        masked->setY(80);
        card->addChild(rect(-20, -15, 40, 30, 0x118888));
        card->setX(150);
        card->setY(110);
        card->setRotationY(30);
        for (auto o : std::initializer_list<std::shared_ptr<DisplayObject>>{groupA, groupB, masked, card})
            stage->addChild(o);
        renderer.render();
    }

    // What the frame buffer shows after the partial repaints must equal a repaint of everything;
    // the comparison leaves the renderer's records alone, so a later step still builds on them.
    void expectSameAsFullRepaint(const std::string& step) {
        renderer.render();
        const BitmapData& partial = renderer.frameBuffer();
        const BitmapData full = renderer.paintWhole();
        const long diff = differingPixels(partial, full);
        if (diff) {
            save(partial, "partial_" + step);
            save(full, "full_" + step);
        }
        EXPECT_EQ(diff, 0) << "after " << step;
    }
};

TEST_F(Repaint, PartialRepaintsEqualAFullRepaintAfterEachChange) {
    const std::pair<std::string, std::function<void()>> steps[] = {
        {"move a leaf", [&] { a2->setX(a2->x() + 7.4); }},
        {"move a group", [&] { groupA->setY(groupA->y() + 30.2); }},
        {"move a leaf out of its group's old place, then the group", [&] { a2->setX(a2->x() + 40); }},
        {"...the group, far", [&] { groupA->setX(groupA->x() + 80); }},
        {"...and back", [&] { groupA->setX(groupA->x() - 80); }},
        {"add to the stage itself", [&] { stage->addChild(rect(170, 5, 20, 20, 0x336699)); }},
        {"hide a group", [&] { groupB->setVisible(false); }},
        {"show it moved", [&] { groupB->setVisible(true), groupB->setX(90); }},
        {"fade a group", [&] { groupB->setAlpha(0.2); }},
        {"move the mask", [&] { maskShape->setX(25); }},
        {"remove a child", [&] { groupA->removeChild(a1); }},
        {"add it elsewhere", [&] { groupB->addChild(a1); }},
        {"bring to front", [&] { stage->setChildIndex(groupA, 0); }},
        {"turn the card", [&] { card->setRotationY(-50), card->setZ(100); }},
        {"redraw a shape", [&] { b1->graphics().clear(), b1->graphics().beginFill(0x444444), b1->graphics().drawCircle(5, 5, 9); }},
        {"two changes in one frame", [&] { a2->setY(2), masked->setX(60); }},
        {"remove a group from the stage", [&] { stage->removeChild(masked); }},
        {"change a removed group, then add it back", [&] { masked->setY(10), stage->addChild(masked); }},
    };
    for (const auto& [name, change] : steps) {
        change();
        expectSameAsFullRepaint(name);
    }
}

// A branch six deep, with a half-transparent group, a mask from another branch and a turned card
// inside one another, and a container whose own drawing lies far from its children: a change
// deep inside repaints a small area, where most of the branch is outside the clip.
TEST_F(Repaint, ChangesDeepInATreeRepaintLikeAFullRepaint) {
    std::vector<std::shared_ptr<Sprite>> chain;
    for (int depth = 0; depth < 6; ++depth) {
        auto level = Sprite::create();
        level->setX(depth ? 6.3 : 5);
        level->setY(depth ? 4.1 : 2);
        level->addChild(rect(depth * 9, 50, 6, 6, 0x101010 * (depth + 2)));
        if (!chain.empty()) chain.back()->addChild(level);
        chain.push_back(level);
    }
    stage->addChild(chain.front());
    chain[0]->graphics().beginFill(0x99CC33);
    chain[0]->graphics().drawRect(150, 0, 30, 10);
    chain[0]->graphics().endFill();
    chain[0]->setScaleX(1.1);
    chain[2]->setAlpha(0.7);
    auto holder = Sprite::create();
    auto deepMask = circle(60, 60, 25, 0);
    holder->addChild(deepMask);
    stage->addChild(holder);
    chain[3]->setMask(deepMask);
    chain[3]->addChild(rect(0, 0, 70, 70, 0x3366CC));
    chain[4]->setRotationY(25);
    auto deepest = rect(0, 0, 12, 8, 0xCC3366);
    chain[5]->addChild(deepest);
    auto farLeaf = rect(0, 0, 8, 8, 0x22AA88);
    farLeaf->setX(170);
    farLeaf->setY(120);
    chain[1]->addChild(farLeaf);
    expectSameAsFullRepaint("a deep branch added");

    const std::pair<std::string, std::function<void()>> steps[] = {
        {"move the deepest leaf", [&] { deepest->setX(deepest->x() + 3.7); }},
        {"move the leaf far from its branch", [&] { farLeaf->setY(farLeaf->y() - 9.2); }},
        {"move the turned card", [&] { chain[4]->setX(chain[4]->x() + 4.4); }},
        {"turn it further", [&] { chain[4]->setRotationY(-40); }},
        {"move the mask, in another branch", [&] { deepMask->setX(deepMask->x() + 11); }},
        {"fade the group", [&] { chain[2]->setAlpha(0.4); }},
        {"redraw the far drawing of the top", [&] { chain[0]->graphics().drawRect(120, 130, 20, 10); }},
        {"hide the masked level", [&] { chain[3]->setVisible(false); }},
        {"show it", [&] { chain[3]->setVisible(true); }},
        {"move the whole branch", [&] { chain[0]->setX(chain[0]->x() - 3.1); }},
        {"a leaf and the mask in one frame", [&] { deepest->setY(-4), deepMask->setY(deepMask->y() - 6); }},
    };
    for (const auto& [name, change] : steps) {
        change();
        expectSameAsFullRepaint(name);
    }
}

TEST_F(Repaint, NewPixelsOfAShownPictureAreRepainted) {
    auto canvas = BitmapData::create(20, 20, false, 0xFF000000);
    auto picture = Bitmap::create(canvas);
    picture->setX(60);
    groupA->addChild(picture);
    renderer.render();
    canvas->fillRect({0, 0, 10, 20}, 0xFF00FF00);
    EXPECT_TRUE(renderer.render());
    const Point p = picture->localToGlobal({5, 5});
    EXPECT_EQ(renderer.frameBuffer().getPixel32(int(p.x * 1.5), int(p.y * 4 / 3.0)), 0xFF00FF00u);
    expectSameAsFullRepaint("picture drawn into");
    canvas->dispose();
    expectSameAsFullRepaint("picture disposed");
    groupA->removeChild(picture);
    renderer.render();
    EXPECT_FALSE(renderer.render()) << "a picture off the stage is no longer watched";
}

// The renderer's record outlives the picture; the picture's memory is not looked at again.
TEST_F(Repaint, APictureThatGoesAwayIsForgotten) {
    auto picture = Bitmap::create(BitmapData::create(20, 20, false, 0xFF000000));
    groupA->addChild(picture);
    renderer.render();
    groupA->removeChild(picture);
    picture.reset();
    renderer.render();
    EXPECT_FALSE(renderer.render());
}

TEST_F(Repaint, NothingChangedPaintsNothing) {
    EXPECT_FALSE(renderer.render());
    EXPECT_EQ(renderer.lastRepaintedPixels(), 0);
    renderer.takeUploads();
    EXPECT_TRUE(renderer.takeUploads().empty());
}

TEST_F(Repaint, OneSmallMoveRepaintsAndUploadsOnlyAroundIt) {
    renderer.takeUploads();
    a1->setX(a1->x() + 2);
    EXPECT_TRUE(renderer.render());
    // Old and new place of a 30 x 20 unit shape (45 x ~27 pixels), with margins.
    EXPECT_LT(renderer.lastRepaintedPixels(), 60 * 40);
    const auto uploads = renderer.takeUploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_LT(uploads[0].area(), 60 * 40);
}

// A child added to, removed from or moved within a container (the stage itself included) costs
// the child's own place, not the container's.
TEST_F(Repaint, ChildrenComingGoingOrReorderedRepaintOnlyTheirOwnPlace) {
    auto tip = rect(0, 0, 10, 10, 0x00FF00);
    tip->setX(180);
    const std::pair<std::string, std::function<void()>> steps[] = {
        {"a tip added to the stage", [&] { stage->addChild(tip); }},
        {"the tip brought under the others", [&] { stage->setChildIndex(tip, 0); }},
        {"the tip swapped with a group", [&] { stage->swapChildren(tip, card); }},
        {"the tip taken off", [&] { stage->removeChild(tip); }},
        {"a shape added to a group", [&] { groupA->addChild(tip); }},
        {"a shape taken out of a group", [&] { groupA->removeChild(tip); }},
    };
    for (const auto& [name, change] : steps) {
        renderer.render();
        change();
        renderer.render();
        // The tip is 15 x 13 pixels; a swap also repaints the card's place.
        EXPECT_LT(renderer.lastRepaintedPixels(), name.find("swapped") != std::string::npos ? 90 * 80 : 25 * 25)
            << name;
        expectSameAsFullRepaint(name);
    }
}

TEST_F(Repaint, CachedShapeRastersLookLikeDirectPainting) {
    a2->setX(a2->x() + 3.3);
    renderer.render();
    BitmapData cached = renderer.frameBuffer();
    renderer.setShortcuts(false);
    renderer.render();
    // Cached rasters sit on whole pixels: edge pixels may differ by part of a pixel's coverage, but
    // no pixel is wholly wrong and most are identical.
    EXPECT_EQ(differingPixels(cached, renderer.frameBuffer(), 160), 0);
    EXPECT_LT(differingPixels(cached, renderer.frameBuffer(), 2), 300 * 200 / 50);
}

TEST_F(Repaint, WithoutShortcutsEveryFrameIsPaintedWhole) {
    renderer.setShortcuts(false);
    renderer.render();
    EXPECT_TRUE(renderer.render());
    EXPECT_EQ(renderer.lastRepaintedPixels(), 300 * 200);
}

TEST_F(Repaint, RendersInEachFrameOnceAsked) {
    renderer.renderEachFrame();
    a1->setX(40);
    Scheduler::instance().advanceFrames(1);
    EXPECT_FALSE(renderer.takeUploads().empty());
    Scheduler::instance().advanceFrames(1);
    EXPECT_TRUE(renderer.takeUploads().empty());
}

TEST(StageRendererSetup, NeedsAStageAndTellsItTheScreenSize) {
    EXPECT_THROW(StageRenderer(nullptr, 10, 10), std::invalid_argument);
    auto stage = Stage::create(512, 375);
    StageRenderer r(stage, 1024, 750);
    EXPECT_EQ(stage->fullScreenWidth(), 1024);
    EXPECT_EQ(r.frameBuffer().width(), 1024);
    r.setBackgroundColor(0x123456);
    r.render();
    EXPECT_EQ(r.frameBuffer().getPixel32(500, 300), 0xFF123456u);
}

}  // namespace
}  // namespace rt
