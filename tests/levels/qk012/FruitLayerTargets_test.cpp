// The fruit layer with a list of targets named like the fruits, which the juice bar itself never
// uses: the level's tray with three plates on the right of the counter, each waiting for the
// fruit of its name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "levels/qk012/DrinkJuiceMenu.h"
#include "levels/qk012/MCTool.h"
#include "levels/qk012/MCTrayUI.h"
#include "levels/qk012/QK001Musics.h"
#include "runtime/app/HeadlessHarness.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"
#include "src/layout/GameInfo.h"
#include "src/layout/GameInfo_internal.h"
#include "src/levelkit/TipManager.h"
#include "src/property/PropertyManager.h"
#include "tests/levels/support/LevelScene.h"
#include "tests/runtime/media/SoundTestSupport.h"

namespace {

using juice::MCTool;
using Strings = std::vector<std::string>;

std::shared_ptr<rt::Sprite> plate(const std::string& name, double x, double y) {
    auto p = rt::Sprite::create();
    p->setName(name);
    p->graphics().beginFill(0x9fd3ff);
    p->graphics().drawEllipse(-24, -14, 48, 28);
    p->graphics().endFill();
    p->setX(x);
    p->setY(y);
    return p;
}

class FruitLayerTargets : public soundtest::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        kit::GameInfo_internal::reset();
        kit::GameInfo::init(stage, 512, 375, false, leveltest::phone());
        juice::QK001Musics::instance().initMusics();
        tray = juice::MCTrayUI::create();
        layer = MCTool::create();
        stage->addChild(tray);
        for (const auto& p : plates) stage->addChild(p);
        stage->addChild(layer);
        tray->addEventListener(juice::MCTrayUI::CLICK_TRAY,
                               [this](rt::Event&) { layer->add_CurrentTool(tray->currentTray(), targets()); });
        for (const char* type : {MCTool::JUICER_FRUIT, MCTool::ERROR_THING, MCTool::NEXT_TRAY})
            layer->addEventListener(type, [this](rt::Event& e) { heard.push_back(e.type()); });
        order(3);
    }
    void TearDown() override {
        layer->dispose();
        stage->removeChildren();
        kit::TipManager::removeAllTip();
        kit::PropertyManager::dispose();
        kit::GameInfo_internal::reset();
        RecordingTest::TearDown();
    }

    MCTool::Targets targets() const { return {plates.begin(), plates.end()}; }
    // Draws orders until the customer wants fruit n, the first time in the serving.
    static void order(int n) {
        auto& menu = juice::DrinkJuiceMenu::getInstance();
        while (menu.fruitNum() != n) menu.setFruitNum(0);
        menu.showFruit = false;
    }
    std::shared_ptr<rt::DisplayObject> item(int n) const { return tray->ui->getChildByName("tool_" + std::to_string(n)); }
    static rt::Point centreOf(const rt::DisplayObject& o) {
        rt::Rectangle r = o.getBounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Presses tray item n and moves the finger in frame steps through the points, not lifting it.
    void pickAndMove(int n, const std::vector<rt::Point>& through) {
        rt::Point at = centreOf(*item(n));
        harness.pointer().press(at.x, at.y);
        clock.advanceFrames(1);
        for (rt::Point to : through) {
            for (int i = 1; i <= 8; ++i) {
                harness.pointer().move(at.x + (to.x - at.x) * i / 8, at.y + (to.y - at.y) * i / 8);
                clock.advanceFrames(1);
            }
            at = to;
        }
    }
    rt::Point plateAt(int index) const { return {plates[index]->x(), plates[index]->y()}; }

    std::shared_ptr<rt::Stage> stage = rt::Stage::create(512, 375);
    rt::HeadlessHarness harness{stage, leveltest::SCREEN_W, leveltest::SCREEN_H};
    // Made once the device is measured: the tray takes its size from the design height.
    std::shared_ptr<juice::MCTrayUI> tray;
    std::shared_ptr<MCTool> layer;
    std::vector<std::shared_ptr<rt::Sprite>> plates = {plate("tool_5", 330, 80), plate("tool_3", 420, 80),
                                                        plate("tool_7", 330, 200)};
    Strings heard;
};

TEST_F(FruitLayerTargets, TheFruitDropsOnTouchingTheTargetOfItsNamePassingTheOthers) {
    harness.capture(std::string(TEST_OUT_DIR) + "/fruit_layer_targets.png");
    pickAndMove(3, {plateAt(0), {plateAt(0).x, 150}, plateAt(1)});
    ASSERT_NE(layer->currentTool, nullptr);
    auto fruit = layer->currentTool;
    EXPECT_TRUE(heard.empty()) << "crossing the plate of fruit 5 is no contact";
    harness.pointer().move(100, 300);
    clock.advanceFrames(1);
    EXPECT_GT(fruit->x(), 300) << "the drag ended at the contact, before any release";
    clock.advance(300);
    EXPECT_DOUBLE_EQ(fruit->x(), 420);
    EXPECT_DOUBLE_EQ(fruit->y(), 80);
    harness.capture(std::string(TEST_OUT_DIR) + "/fruit_layer_targets_drop.png");
    clock.advance(1000);
    EXPECT_EQ(heard, Strings{MCTool::JUICER_FRUIT});
    EXPECT_TRUE(juice::DrinkJuiceMenu::getInstance().showFruit);
    harness.pointer().release(100, 300);
    clock.advance(1000);
    EXPECT_EQ(heard, Strings{MCTool::JUICER_FRUIT}) << "the later release finds nothing lent out";
    EXPECT_EQ(layer->currentTool, nullptr);
    EXPECT_EQ(item(3)->alpha(), 1);
}

// A fruit on a plate of another name, or on none, goes back to the tray without shaking.
TEST_F(FruitLayerTargets, AFruitReleasedOnAnotherNameOrOnNothingGoesHome) {
    for (rt::Point at : {plateAt(0), rt::Point{250, 330}}) {
        SCOPED_TRACE(at.x);
        heard.clear();
        rt::Point home = centreOf(*item(3));
        pickAndMove(3, {at});
        auto fruit = layer->currentTool;
        ASSERT_NE(fruit, nullptr);
        harness.pointer().release(at.x, at.y);
        EXPECT_EQ(heard, Strings{MCTool::ERROR_THING});
        clock.advance(550);
        EXPECT_EQ(layer->currentTool, fruit) << "still gliding";
        clock.advance(100);
        EXPECT_EQ(layer->currentTool, nullptr);
        clock.advance(700);
        EXPECT_EQ(item(3)->alpha(), 1);
        EXPECT_NEAR(centreOf(*item(3)).x, home.x, 1);
    }
}

// The ordered fruit's circle tip belongs to the single target; over a list there is none.
TEST_F(FruitLayerTargets, TheListModeShowsNoTipOverTheTargets) {
    int before = stage->numChildren();
    pickAndMove(3, {{250, 330}});
    clock.advance(500);
    EXPECT_EQ(stage->numChildren(), before);
    harness.pointer().release(250, 330);
}

// The owner counts each filled plate; a full list is reported once, and the count starts over.
TEST_F(FruitLayerTargets, TrayEndReportsTheFullListOnceAndCountsAgain) {
    pickAndMove(3, {plateAt(1)});
    clock.advance(2000);
    auto filled = plates[1];
    rt::Tween::to(filled, 5, {{"alpha", 0.0}});
    layer->tray_end();
    EXPECT_FALSE(rt::Tween::isTweening(filled.get())) << "the filled target's tweens end";
    layer->tray_end();
    EXPECT_EQ(heard, Strings{MCTool::JUICER_FRUIT});
    layer->tray_end();
    EXPECT_EQ(heard, (Strings{MCTool::JUICER_FRUIT, MCTool::NEXT_TRAY}));
    for (int i = 0; i < 3; ++i) layer->tray_end();
    EXPECT_EQ(heard, (Strings{MCTool::JUICER_FRUIT, MCTool::NEXT_TRAY, MCTool::NEXT_TRAY}));
}

}  // namespace
