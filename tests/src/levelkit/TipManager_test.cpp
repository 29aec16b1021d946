/*
 * Checks how tips are placed, replaced, delayed, removed and silenced by name, and how a target
 * hops in place of a picture. showTip registers a name and puts the picture on the target's
 * centre, at once or after a delay; removeTip looks the name up again and fades the picture or
 * ends the hop. Names silenced for good are also kept in the store, which is why the fixture
 * builds on StoreFixture. Fades and hops run on the scheduler, so tests move the clock by hand
 * between checks.
 */
#include "src/levelkit/TipManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/core/Scheduler.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"
#include "src/data/IO.h"
#include "src/data/StoreFixture.h"
#include "src/layout/GameInfo.h"
#include "src/layout/GameInfo_internal.h"
#include "tests/support/DeviceScreen.h"

namespace {

using kit::TipManager;

// The offset is drawn inside the shape, whose own x and y stay 0. A tip must therefore go by the
// drawn bounds: the target's middle is (120, 60) in the scene and (130, 70) on the stage.
std::shared_ptr<rt::Shape> rect(double x, double y, double w, double h) {
    auto shape = rt::Shape::create();
    shape->graphics().beginFill(0x3366ff);
    shape->graphics().drawRect(x, y, w, h);
    shape->graphics().endFill();
    return shape;
}

// A picture 30 x 10 around its origin, in a container so that its pointer input can be checked.
std::shared_ptr<rt::Sprite> picture() {
    auto sprite = rt::Sprite::create();
    sprite->addChild(rect(-15, -5, 30, 10));
    return sprite;
}

void advance(double ms) { rt::Scheduler::instance().advance(ms); }

// The design stage 512 x 375 stretched twice as much across as down (screen 1024 x 375), so that
// the stretch correction shows; a scene container at (10, 10) holds a 40 x 20 target whose centre
// is at (130, 70) on the stage.
class TipTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        stage = rt::Stage::create(512, 375);
        testsupport::useScreen(stage, {.width = 1024, .height = 375, .dpi = 160});
        scene = rt::Sprite::create();
        scene->setX(10);
        scene->setY(10);
        stage->addChild(scene);
        target = rect(100, 50, 40, 20);
        scene->addChild(target);
    }
    void TearDown() override {
        // Removing starts fades, which the next line runs to their end while the stage and its
        // measurement still exist.
        TipManager::removeAllTip();
        advance(1000);
        kit::GameInfo_internal::reset();
        StoreFixture::TearDown();
    }

    // Names are refused for the rest of the process once silenced, so every test uses its own.
    std::string unique(const std::string& name) {
        // The same base name gives the same result throughout one test, so a tip can be removed by
        // calling this again.
        return name + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> scene;
    std::shared_ptr<rt::Shape> target;
};

TEST_F(TipTest, PictureSitsSquareOnTheTargetCentreAndIgnoresThePointer) {
    auto tip = picture();
    TipManager::showTip(unique("a"), target, tip);

    ASSERT_EQ(tip->parent(), stage);
    EXPECT_DOUBLE_EQ(tip->x(), 130);
    EXPECT_DOUBLE_EQ(tip->y(), 70);
    // Squared to its height, then halved across where the stage stretches twice as much.
    EXPECT_DOUBLE_EQ(tip->height(), 10);
    // The 30 x 10 picture is first squared to 10 x 10, then its width is halved because sx is 2
    // and sy is 1. On screen it covers 10 x 10 pixels.
    EXPECT_DOUBLE_EQ(tip->width(), 5);
    EXPECT_FALSE(tip->mouseEnabled());
    EXPECT_FALSE(tip->mouseChildren());
}

TEST_F(TipTest, PictureInACallersContainerIsPlacedThereWithoutCorrection) {
    auto layer = rt::Sprite::create();
    layer->setX(30);
    layer->setY(20);
    stage->addChild(layer);
    auto tip = picture();
    layer->addChild(tip);

    TipManager::showTip(unique("a"), target, tip);

    EXPECT_EQ(tip->parent(), layer);
    // The stage point (130, 70) less the layer's (30, 20). The picture is still squared to 10 x
    // 10, but its width isn't halved.
    EXPECT_DOUBLE_EQ(tip->x(), 100);
    EXPECT_DOUBLE_EQ(tip->y(), 50);
    EXPECT_DOUBLE_EQ(tip->width(), 10);
}

TEST_F(TipTest, ShowingANameAgainFadesTheOldPictureAndShowsTheNewAtOnce) {
    const auto name = unique("uiTip");
    auto first = picture();
    TipManager::showTip(name, target, first);
    // Placing has already changed the scale, to about 1/6 across, so the fade's growth is measured
    // from these values and not from 1.
    double scaleX = first->scaleX(), scaleY = first->scaleY();
    auto other = rect(300, 200, 20, 20);
    scene->addChild(other);
    auto second = picture();

    TipManager::showTip(name, other, second);

    ASSERT_EQ(second->parent(), stage);
    // The scene's 10 plus 300 plus half of 20: the new picture follows the new target.
    EXPECT_DOUBLE_EQ(second->x(), 320);
    // The fade lasts longer than 400 ms and is over by 600, and the new picture stands on the
    // stage throughout.
    advance(400);
    EXPECT_EQ(first->parent(), stage) << "still fading";
    advance(200);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_DOUBLE_EQ(first->alpha(), 0);
    EXPECT_DOUBLE_EQ(first->scaleX(), scaleX * 1.5);
    EXPECT_DOUBLE_EQ(first->scaleY(), scaleY * 1.5);
    EXPECT_EQ(second->parent(), stage);
}

TEST_F(TipTest, DisplayTimeRemovesTheTip) {
    auto tip = picture();
    TipManager::showTip(unique("a"), target, tip, 1000);
    advance(900);
    EXPECT_DOUBLE_EQ(tip->alpha(), 1);
    // By now 1600 ms have passed: the 1000 of display plus enough for the fade, which starts only
    // when the display time is up.
    advance(700);
    EXPECT_EQ(tip->parent(), nullptr);
}

TEST_F(TipTest, DelayedTipAppearsLateOrNeverWhenRemovedFirst) {
    auto shown = picture();
    auto dropped = picture();
    // The arguments after the picture are display time, once-only flag and delay. A display time
    // of 0 sets no limit: the tip is still there at 1100 ms.
    TipManager::showTip(unique("shown"), target, shown, 0, false, 300);
    TipManager::showTip(unique("dropped"), target, dropped, 0, false, 300);
    advance(100);
    EXPECT_EQ(shown->parent(), nullptr);
    // Comes at 100 ms, before the delay ends, so there is no picture to fade and the pending show
    // has to be cancelled.
    TipManager::removeTip(unique("dropped"));
    advance(1000);
    EXPECT_EQ(shown->parent(), stage);
    EXPECT_EQ(dropped->parent(), nullptr);
}

TEST_F(TipTest, DelayedTipOfATargetThatLeftShowsNothingButStaysRegistered) {
    const auto name = unique("a");
    auto tip = picture();
    TipManager::showTip(name, target, tip, 0, false, 300);
    // The target leaves the stage while the tip waits, so there is no place to show it when the
    // delay ends.
    scene->removeChild(target);
    advance(500);
    EXPECT_EQ(tip->parent(), nullptr);
    // Only a registered name stores its flag when removed for good.
    TipManager::removeTip(name, true);
    EXPECT_EQ(kit::IO::readData("TIP__" + name), rt::Value(true));
}

TEST_F(TipTest, SilencedNamesAreRefused) {
    const auto once = unique("once");
    auto first = picture();
    TipManager::showTip(once, target, first, 0, true);
    EXPECT_EQ(first->parent(), stage) << "shown the one time";
    // Ends the first showing, so the refusal that follows is due to the once-only flag and not to
    // a tip still in place.
    TipManager::removeTip(once);
    auto again = picture();
    TipManager::showTip(once, target, again);
    EXPECT_EQ(again->parent(), nullptr);

    const auto stored = unique("stored");
    // Written directly to the store without going through removeTip, so the refusal below rests on
    // the stored flag.
    kit::IO::writeData("TIP__" + stored, true);
    restart();
    auto silenced = picture();
    TipManager::showTip(stored, target, silenced);
    EXPECT_EQ(silenced->parent(), nullptr);
}

TEST_F(TipTest, NeverShowAgainStoresTheFlagOnlyForARegisteredName) {
    const auto name = unique("a");
    // Must come before the first showTip: the name is unknown here, so nothing may be stored.
    TipManager::removeTip(name, true);
    EXPECT_TRUE(kit::IO::readData("TIP__" + name).isNone());

    TipManager::showTip(name, target, picture());
    TipManager::removeTip(name, true);
    // Nothing but the stored flag should carry the refusal over to the next show.
    restart();
    auto next = picture();
    TipManager::showTip(name, target, next);
    EXPECT_EQ(next->parent(), nullptr) << "refused in a later run";
}

TEST_F(TipTest, RemoveAllTipFadesEveryPicture) {
    auto a = picture(), b = picture();
    TipManager::showTip(unique("a"), target, a);
    TipManager::showTip(unique("b"), target, b);
    TipManager::removeAllTip();
    advance(600);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(TipTest, HoppingTargetRisesFallsAndComesBackWhenRemoved) {
    const auto name = unique("hop");
    // Gives the hop a resting height that isn't 0, so that coming back to rest differs from a
    // plain reset.
    target->setY(100);
    TipManager::jumpTip(name, target);
    advance(200);
    EXPECT_LT(target->y(), 60) << "rising towards 50 above";
    EXPECT_GT(target->y(), 50);
    advance(2300);
    // At 2500 ms the first hop is over; a target at rest would be at exactly 100.
    EXPECT_LT(target->y(), 100) << "second hop under way";
    advance(100);
    TipManager::removeTip(name);
    // Checked without moving the clock: removal puts the target back at once, with no tween to
    // bring it down.
    EXPECT_DOUBLE_EQ(target->y(), 100);
    EXPECT_FALSE(rt::Tween::isTweening(target.get()));
}

TEST_F(TipTest, HoppingEndsAtRestAfterTenHops) {
    target->setY(100);
    TipManager::jumpTip(unique("hop"), target);
    // Ten hops take between 21000 and 21600 ms, a little over 2.1 seconds each; the two checks
    // close in on the end from both sides.
    advance(21000);
    EXPECT_TRUE(rt::Tween::isTweening(target.get()));
    advance(600);
    EXPECT_FALSE(rt::Tween::isTweening(target.get()));
    EXPECT_DOUBLE_EQ(target->y(), 100);
}

}  // namespace
