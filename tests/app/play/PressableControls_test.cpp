// Invariant 4 on the real title screen: the controls of the screen on top take presses wherever
// they are painted; a modal popup is the screen on top; nothing is checked while a page slides or
// a popup grows in or shrinks out; a screen is checked on its first still step, then now and then.
#include "tests/app/play/PressableControls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/tween/Tween.h"
#include "src/property/PropertyManager.h"
#include "src/property/utils/PopupProperty.h"
#include "tests/app/GameRun.h"

namespace {

using randomplay::PressableControls;

std::shared_ptr<rt::Sprite> box(const std::string& name, rt::Rectangle r, double alpha = 1) {
    auto s = rt::Sprite::create();
    s->setName(name);
    s->graphics().beginFill(0x3366ff, alpha);
    s->graphics().drawRect(0, 0, r.width, r.height);
    s->graphics().endFill();
    s->setX(r.x);
    s->setY(r.y);
    return s;
}

class ScreenOnTop : public gametest::GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        start();
        harness.advance(2000);
        controls = std::make_unique<PressableControls>(*game, *stage);
    }
    std::vector<std::string> check() {
        std::vector<std::string> breaks;
        controls->check(breaks);
        return breaks;
    }
    // A transparent hit area over the left half of what `name` paints.
    void coverHalfOf(const std::string& name) {
        rt::Rectangle r = harness.pointer().find(name)->getBounds(nullptr);
        stage->addChild(box("hitArea", {r.x, r.y, r.width / 2, r.height}, 0));
    }
    // A panel with one button, opened as the modal popup of the stage.
    std::shared_ptr<rt::Sprite> openPopup() {
        auto panel = box("panel", {0, 0, 300, 200});
        auto button = box("okBtn", {100, 120, 100, 50});
        button->addEventListener(rt::MouseEvent::CLICK, [](rt::Event&) {});
        panel->addChild(button);
        kit::PropertyManager::addProperty(panel, std::make_shared<kit::PopupProperty>(), "testPopup");
        return panel;
    }

    std::unique_ptr<PressableControls> controls;
};

TEST_F(ScreenOnTop, TheTitleScreenTakesPresses) {
    EXPECT_EQ(check(), std::vector<std::string>{});
    EXPECT_EQ(controls->checks(), 1);
}

TEST_F(ScreenOnTop, AHitAreaOverAControlBreaksItNamingWhoTookThePresses) {
    coverHalfOf("start_mc");
    EXPECT_EQ(check(), std::vector<std::string>{}) << "a shortfall is a fault once seen again";
    harness.advance(PressableControls::CONFIRM_MS);
    auto breaks = check();
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_NE(breaks[0].find("invariant 4: "), std::string::npos) << breaks[0];
    EXPECT_NE(breaks[0].find("start_mc"), std::string::npos) << breaks[0];
    EXPECT_NE(breaks[0].find("taken by <rt::Stage>/hitArea"), std::string::npos) << breaks[0];
}

// The title's controls lie under the dim layer by design; the popup's own must take presses, and
// while it grows in or shrinks out nothing is checked.
TEST_F(ScreenOnTop, AModalPopupIsTheScreenOnTop) {
    openPopup();
    harness.advance(100);
    EXPECT_EQ(check(), std::vector<std::string>{});
    EXPECT_EQ(controls->checks(), 0) << "checked while the popup grows in";
    harness.advance(1000);
    EXPECT_EQ(check(), std::vector<std::string>{});
    EXPECT_EQ(controls->checks(), 1);
    coverHalfOf("okBtn");
    check();
    harness.advance(PressableControls::CONFIRM_MS);
    auto breaks = check();
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_NE(breaks[0].find("okBtn"), std::string::npos) << breaks[0];
    stage->removeChild(harness.pointer().find("hitArea"));
    kit::PropertyManager::removeProperty("testPopup");
    harness.advance(100);
    check();
    EXPECT_EQ(controls->checks(), 3) << "checked while the popup shrinks out";
    harness.advance(500);
    EXPECT_EQ(check(), std::vector<std::string>{});
    EXPECT_EQ(controls->checks(), 4) << "the title is the screen on top again";
}

// Something on its way over a control (a toy gliding back to its shelf) is no fault; it has moved
// on when the shortfall is looked at again.
TEST_F(ScreenOnTop, AnObjectGlidingOverAControlIsNoBreak) {
    auto start = harness.pointer().find("start_mc");
    rt::Rectangle r = start->getBounds(start->parent().get());
    auto glider = box("glider", {r.x, r.y, r.width, r.height});
    std::dynamic_pointer_cast<rt::DisplayObjectContainer>(start->parent())->addChild(glider);
    rt::Tween::to(glider, 1.5, {{"x", r.x + 2 * r.width}});
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(check(), std::vector<std::string>{}) << "at " << i * PressableControls::CONFIRM_MS << " ms";
        harness.advance(PressableControls::CONFIRM_MS);
    }
    EXPECT_GE(controls->checks(), 2) << "looked at again on the next still step";
}

TEST_F(ScreenOnTop, NothingIsCheckedWhileAPageSlides) {
    harness.pointer().clickOn("start_mc");
    harness.advance(100);
    EXPECT_EQ(check(), std::vector<std::string>{});
    EXPECT_EQ(controls->checks(), 0);
    harness.advance(1000);
    EXPECT_EQ(check(), std::vector<std::string>{});
    EXPECT_EQ(controls->checks(), 1) << "the level select, once it stands";
}

TEST_F(ScreenOnTop, AScreenIsCheckedOnItsFirstStillStepThenOnEveryFewSteps) {
    for (int step = 0; step < 2 * PressableControls::CHECK_EVERY + 1; ++step) check();
    EXPECT_EQ(controls->checks(), 3);
}

}  // namespace
