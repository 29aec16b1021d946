#include "src/levelkit/CureTipBoard.h"

#include <gtest/gtest.h>

#include <memory>

#include "src/levelkit/TipManager.h"
#include "tests/src/modules/cure/CureScene.h"

namespace {

// A care module whose tools show their hints through the level's tip registry, on a screen
// stretched twice across, so that the hint's stretch correction shows.
class CureTipBoardTest : public curetest::CureScene {
protected:
    void SetUp() override {
        CureScene::SetUp();
        useScreen(1024, 375);
        cure->showTip = true;
        cure->tips = std::make_shared<kit::CureTipBoard>();
        cure->tipClass = [] { return propertytest::box("hint", -5, -5, 10, 10); };
    }
    void TearDown() override {
        kit::TipManager::removeAllTip();
        advance(1000);
        kit::GameInfo_internal::reset();
        CureScene::TearDown();
    }
    std::shared_ptr<rt::DisplayObject> hint() const { return stage->getChildByName("hint"); }
};

TEST_F(CureTipBoardTest, PickedUpToolPointsAtItsSpotAfterTheWaitAndLettingGoFadesIt) {
    cure->addCureItemUI(spotClip("dirty_1_1", 200, 100));
    auto tool = cure->addToolItemUI(toolClip("tool_1"));
    dragTo(*tool, 400, 300);
    advance(250);
    EXPECT_EQ(hint(), nullptr) << "the hint waits 300 ms";
    advance(100);
    auto shown = hint();
    ASSERT_NE(shown, nullptr);
    // On the spot's centre, square on screen: half as wide in design units as it is high.
    EXPECT_DOUBLE_EQ(shown->x(), 220);
    EXPECT_DOUBLE_EQ(shown->y(), 120);
    EXPECT_DOUBLE_EQ(shown->width() * 2, shown->height());

    pointer.release(400, 300);
    advance(600);
    EXPECT_EQ(hint(), nullptr);
}

TEST_F(CureTipBoardTest, ToolLetGoBeforeTheWaitShowsNoHint) {
    cure->addCureItemUI(spotClip("dirty_1_1", 200, 100));
    auto tool = cure->addToolItemUI(toolClip("tool_1"));
    dragTo(*tool, 400, 300);
    advance(100);
    pointer.release(400, 300);
    advance(1000);
    EXPECT_EQ(hint(), nullptr);
}

TEST_F(CureTipBoardTest, CatchingTheSpotTakesItsHintAway) {
    cure->addCureItemUI(spotClip("dirty_1_1", 200, 100, 60));
    auto tool = cure->addToolItemUI(toolClip("tool_1"));
    dragTo(*tool, 400, 300);
    advance(400);
    ASSERT_NE(hint(), nullptr);
    pointer.move(220, 120);
    frames(40);
    EXPECT_EQ(hint(), nullptr) << "faded while the tool cleans";
}

}  // namespace
