/*
 * Tests how the start screen fits its figure to the stage, how the start button changes when the
 * game reports that it is ready, and where the corner buttons end up. The figure is tried with
 * hand-made art, the rest with the real kit::StartScene. The fixture registers a MainBase as the
 * game's main object before a scene is made, and the ready event is dispatched on that same
 * object. Animation is moved on by advancing the Scheduler, so no test waits in real time.
 */
#include "src/game/t/StartScene.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/core/Scheduler.h"
#include "src/game/MainBase.h"
#include "src/game/t/GameBaseEvent.h"
#include "src/game/t/GameConfigBase_internal.h"
#include "tests/src/game/t/ShellScene.h"

namespace {

using kit::GameBaseEvent;
using kit::StartSceneBase;

// A start screen over art made here, so the figure can have any proportions.
class ArtStartScene : public StartSceneBase {
public:
    using StartSceneBase::StartSceneBase;
    // bindArt() comes before init(), both on an object already owned by a shared_ptr. When
    // create() returns, the figure has its final size and place.
    static std::shared_ptr<ArtStartScene> create(std::shared_ptr<rt::MovieClip> art) {
        auto s = std::make_shared<ArtStartScene>(std::move(art));
        s->bindArt();
        s->init();
        return s;
    }
};

class StartSceneTest : public shelltest::ShellScene {
protected:
    void SetUp() override {
        ShellScene::SetUp();
        kit::GameConfigBase_internal::setGameMain(main);
    }
    // Undone in the reverse order of SetUp(), so the next test does not find this fixture's main
    // object still registered.
    void TearDown() override {
        kit::GameConfigBase_internal::setGameMain(nullptr);
        ShellScene::TearDown();
    }
    std::shared_ptr<kit::MainBase> main = std::make_shared<kit::MainBase>();
};

// A figure drawn w x h (in design units after the height fit, w given as a share of the stage).
TEST_F(StartSceneTest, FigureStandsOnTheStageBottomCentredAndNeverWiderThanTheStage) {
    // Both values are shares of the stage width: the first after the height fit, the second in the
    // finished scene.
    struct Case {
        double shareOfWidthAfterFit;
        double wantShare;
    };
    // The stage is stretched 2 across and 1.6 down, so the height fit widens by 1.6 / 2.
    const Case table[] = {{0.9, 0.9}, {0.96, 1.0}, {0.5, 0.5}};
    for (const auto& c : table) {
        const double H = 375, W = 512;
        double fittedH = 0.8 * H;
        // Works backwards from the wanted share. For 0.96 this is 614.4, so the figure is drawn
        // 204.8 x 100. Fitting it to 300 high triples it to 614.4, and the stretch of 1.6 / 2
        // brings that to 491.52, which is 0.96 of 512.
        double drawnW = c.shareOfWidthAfterFit * W * 2.0 / 1.6;
        auto art = shelltest::clip("art", 1, 1, 1);
        auto figure = shelltest::clip("ren_mc", 1, drawnW * 100 / fittedH, 100);
        // An offset that the layout has to overwrite; if it survived, the bottom and centre checks
        // below would fail.
        figure->setX(30);
        figure->setY(20);
        art->addChild(figure);
        auto scene = ArtStartScene::create(art);
        auto r = figure->getBounds(scene.get());
        EXPECT_NEAR(r.width, c.wantShare * W, 0.01) << c.shareOfWidthAfterFit;
        // A figure taken to the full width grows in height by the same factor: 300 / 0.96 = 312.5.
        // Comparing doubles for equality works here because unchanged rows hold the same literal
        // twice.
        double wantH = c.wantShare == c.shareOfWidthAfterFit ? fittedH : fittedH * c.wantShare / c.shareOfWidthAfterFit;
        EXPECT_NEAR(r.height, wantH, 0.01) << c.shareOfWidthAfterFit;
        EXPECT_NEAR(r.y + r.height, H, 1e-6) << c.shareOfWidthAfterFit;
        EXPECT_NEAR(r.x + r.width / 2, W / 2, 1e-6) << c.shareOfWidthAfterFit;
    }
}

TEST_F(StartSceneTest, StartWorksWhileFaintAndBreathesOnceTheGameIsReady) {
    auto scene = kit::StartScene::create();
    stage->addChild(scene);
    int starts = 0;
    scene->addEventListener(GameBaseEvent::START_GAME, [&](rt::Event&) { ++starts; });
    // The art is the scene's first child and the button sits inside it. The dynamic cast gives
    // null for a missing or wrong child, which the assertion then catches.
    auto start = std::dynamic_pointer_cast<rt::MovieClip>(
        std::static_pointer_cast<rt::DisplayObjectContainer>(scene->getChildAt(0))->getChildByName("start_mc"));
    ASSERT_NE(start, nullptr);
    EXPECT_DOUBLE_EQ(start->alpha(), StartSceneBase::FAINT_ALPHA);
    pointer.clickOn("start_mc");
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(count(soundtest::Action::PLAY), 0u) << "no click sound while faint";

    // Sent on the main object the fixture registered. The button is fully opaque directly
    // afterwards, before any time has passed.
    main->dispatchEvent(GameBaseEvent(GameBaseEvent::ALL_INITIALIZED));
    EXPECT_DOUBLE_EQ(start->alpha(), 1);
    double scale = start->scaleX();
    // The scale is compared at one chosen moment. If the breathing period changed so that the
    // button was back at its starting scale here, the check would fail.
    rt::Scheduler::instance().advance(1200);
    EXPECT_NE(start->scaleX(), scale) << "breathing";
    pointer.clickOn("start_mc");
    EXPECT_EQ(starts, 2);
    EXPECT_GT(count(soundtest::Action::PLAY), 0u) << "a click sound once ready";
}

TEST_F(StartSceneTest, PlaceholdersBecomeLiveButtonsInTheCornerColumn) {
    auto scene = kit::StartScene::create();
    auto art = std::static_pointer_cast<rt::DisplayObjectContainer>(scene->getChildAt(0));
    // The two live buttons are the last children of the art, mini-game first, and so are drawn
    // above the rest.
    EXPECT_NE(std::dynamic_pointer_cast<kit::MiniGame>(art->getChildAt(art->numChildren() - 2)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<kit::AppStoreButton>(art->getChildAt(art->numChildren() - 1)), nullptr);
    auto rate = art->getChildByName("rateMe_mc");
    auto mute = art->getChildByName("mute_mc");
    EXPECT_DOUBLE_EQ(mute->x(), rate->x());
    EXPECT_GT(mute->y(), rate->y());
}

}  // namespace
