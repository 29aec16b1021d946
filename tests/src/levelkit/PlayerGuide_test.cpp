#include "src/levelkit/PlayerGuide.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "runtime/core/Scheduler.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"
#include "src/layout/GameInfo.h"
#include "src/layout/GameInfo_internal.h"
#include "tests/support/DeviceScreen.h"

namespace {

using kit::PlayerGuide;

void advance(double ms) { rt::Scheduler::instance().advance(ms); }

// Density factor 2 (an Android screen of 300 dpi) on a screen twice the design size both ways; the
// level's root sits at (20, 10) on the stage and holds a button to press.
class GuideTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage = rt::Stage::create(512, 375);
        testsupport::useScreen(stage, {.width = 1024, .height = 750, .dpi = 300});
        root = rt::Sprite::create();
        root->setX(20);
        root->setY(10);
        stage->addChild(root);
        button = rt::Sprite::create();
        root->addChild(button);
        PlayerGuide::setHandFactory([this] {
            ++handsMade;
            auto hand = rt::Sprite::create();
            hand->graphics().beginFill(0xffcc99);
            hand->graphics().drawRect(0, 0, 30, 40);
            hand->graphics().endFill();
            return hand;
        });
        root->addChild(guide());
    }
    void TearDown() override {
        guide()->stopTween();
        advance(1000);
        PlayerGuide::setHandFactory(nullptr);
        kit::GameInfo_internal::reset();
    }

    static const std::shared_ptr<PlayerGuide>& guide() { return PlayerGuide::instance(); }
    rt::DisplayObject& hand() { return *guide()->handMc(); }
    void press() { button->dispatchEvent(rt::MouseEvent(rt::MouseEvent::MOUSE_DOWN, {}, {})); }
    // Legs end on the first frame due, so a check just before an end allows what the last frames
    // of an ease-out still have to go.
    void expectHandAt(double x, double y, const char* when, double tolerance = 0.1) {
        EXPECT_NEAR(hand().x(), x, tolerance) << when;
        EXPECT_NEAR(hand().y(), y, tolerance) << when;
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> root;
    std::shared_ptr<rt::Sprite> button;
    int handsMade = 0;
};

TEST_F(GuideTest, HandIsSixtyPointsAtTheStartInTheContainersSpace) {
    guide()->showGuideHand({120, 110}, {320, 210});

    EXPECT_DOUBLE_EQ(hand().width(), 60);
    EXPECT_DOUBLE_EQ(hand().height(), 60);
    EXPECT_TRUE(hand().visible());
    EXPECT_EQ(hand().parent(), guide());
    auto& picture = static_cast<rt::Sprite&>(hand());
    EXPECT_FALSE(picture.mouseEnabled());
    EXPECT_FALSE(picture.mouseChildren());
    expectHandAt(100, 100, "at the start");
}

TEST_F(GuideTest, LoopWaitsMovesAndComesBackFadingIn) {
    guide()->showGuideHand({120, 110}, {320, 210});

    advance(950);
    expectHandAt(100, 100, "still waiting", 0);
    advance(3030);
    expectHandAt(300, 200, "end of the forward leg");
    advance(100);
    EXPECT_LT(hand().alpha(), 0.5) << "fading back in";
    advance(700);
    expectHandAt(100, 100, "back at the start", 0);
    EXPECT_DOUBLE_EQ(hand().alpha(), 1);
    advance(3920);
    expectHandAt(300, 200, "second cycle");
}

TEST_F(GuideTest, PressInTheContainerEndsTheGuideAndKeepsTheHand) {
    guide()->showGuideHand({120, 110}, {320, 210});
    advance(500);
    press();

    EXPECT_EQ(guide()->parent(), nullptr);
    EXPECT_FALSE(guide()->looping());
    advance(5000);
    expectHandAt(100, 100, "never moved", 0);

    root->addChild(guide());
    guide()->showGuideHand({120, 110}, {320, 210});
    EXPECT_EQ(handsMade, 1);
    advance(3980);
    expectHandAt(300, 200, "a new loop");
}

TEST_F(GuideTest, ShowingAgainWhileLoopingKeepsOneLoopOnTheFirstPath) {
    guide()->showGuideHand({120, 110}, {320, 210});
    advance(500);
    guide()->showGuideHand({120, 110}, {320, 210});
    advance(1500);
    guide()->showGuideHand({20, 10}, {420, 310});
    expectHandAt(0, 0, "moved to the new start", 0);

    advance(1980);
    expectHandAt(300, 200, "forward leg keeps its end");
    advance(800);
    expectHandAt(0, 0, "return leg goes to the new start", 0);
    advance(1000);
    EXPECT_GE(hand().x(), 100) << "next forward leg sets out from the first start";
    EXPECT_LT(hand().x(), 130);
    advance(2920);
    expectHandAt(300, 200, "and ends at the first end", 0.5);
}

TEST_F(GuideTest, ReturnLegOfAnEndedLoopStartsNothingInTheNextLoop) {
    guide()->showGuideHand({120, 110}, {320, 210});
    advance(4200);  // the return leg runs
    press();
    root->addChild(guide());
    guide()->showGuideHand({120, 110}, {320, 210});
    // The old return leg finishes on the same hand meanwhile; a second forward leg would pull
    // the hand back to the start half-way.
    advance(3980);
    expectHandAt(300, 200, "one loop, on time");
}

// The juice bar shows its next guide soon after a press ended the last one; the hand of the new
// loop must wait at its own start, fully shown, and not drift back to the old one.
TEST_F(GuideTest, ALoopEndedOnTheWayBackLeavesTheNextLoopsHandAlone) {
    guide()->showGuideHand({120, 110}, {320, 210});
    advance(4200);  // the return leg runs
    press();
    root->addChild(guide());
    guide()->showGuideHand({220, 60}, {420, 310});
    advance(500);
    expectHandAt(200, 50, "waits at the new start", 0);
    EXPECT_DOUBLE_EQ(hand().alpha(), 1);
    advance(3480);
    expectHandAt(400, 300, "then goes to the new end");
}

TEST_F(GuideTest, StopTweenDropsTheHandAndANewShowMakesAnother) {
    guide()->showGuideHand({120, 110}, {320, 210});
    advance(500);
    guide()->stopTween();
    EXPECT_EQ(guide()->parent(), nullptr);
    EXPECT_EQ(guide()->handMc(), nullptr);
    EXPECT_EQ(guide()->numChildren(), 0);

    root->addChild(guide());
    guide()->showGuideHand({120, 110}, {320, 210});
    EXPECT_EQ(handsMade, 2);
    advance(3980);
    expectHandAt(300, 200, "a new loop");
}

TEST_F(GuideTest, GuideOutsideAContainerUsesThePointsAsGivenAndIgnoresPresses) {
    root->removeChild(guide());
    guide()->showGuideHand({120, 110}, {320, 210});
    expectHandAt(120, 110, "unconverted", 0);
    press();
    advance(3980);
    expectHandAt(320, 210, "still looping");
    EXPECT_TRUE(guide()->looping());
}

TEST(GuideWithoutHand, ShowingWithoutAFactoryIsRefused) {
    PlayerGuide::setHandFactory(nullptr);
    EXPECT_THROW(PlayerGuide::instance()->showGuideHand({0, 0}, {1, 1}), std::logic_error);
}

}  // namespace
