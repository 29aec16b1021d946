#include "src/game/t/WellDwon.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Scheduler.h"
#include "src/game/GameEvent.h"
#include "src/game/LevelModule.h"
#include "src/game/MainBase.h"
#include "src/game/t/GameConfigBase_internal.h"
#include "src/property/PropertyManager.h"
#include "tests/src/game/t/ShellScene.h"

namespace {

using kit::GameEvent;
using kit::WellDoneBase;

// A running level whose content hears what the popup sends it.
class LevelWithContent : public kit::LevelModule {
public:
    LevelWithContent() : kit::LevelModule("level1", "QK.so") {}
    std::shared_ptr<kit::GameModuleBase> content() const override { return content_; }
    // One module for the whole life of the level, so the listeners added in SetUp() keep hearing
    // events from every popup a test opens.
    std::shared_ptr<kit::GameModuleBase> content_ = std::make_shared<kit::GameModuleBase>("QK001");
};

class HostStandIn : public kit::MainBase {
public:
    bool isLastLevel() const override { return last; }
    void exitLevel() override { ++exits; }
    std::shared_ptr<kit::LevelModule> currentLevel() const override { return level; }

    // Has to be set before the popup is shown for the next button to come up dimmed.
    bool last = false;
    int exits = 0;
    std::shared_ptr<LevelWithContent> level = std::make_shared<LevelWithContent>();
};

std::shared_ptr<rt::Sprite> art(const std::vector<std::string>& buttons) {
    auto a = rt::Sprite::create();
    double x = 0;
    for (const auto& name : buttons) {
        // Buttons are 60 wide and start 80 apart, at 0, 80 and 160. The gap of 20 keeps a click on
        // one from landing on its neighbour.
        auto b = shelltest::clip(name, 1, 60, 40);
        b->setX(x);
        x += 80;
        a->addChild(b);
    }
    return a;
}

class WellDoneTest : public shelltest::ShellScene {
protected:
    void SetUp() override {
        ShellScene::SetUp();
        kit::GameConfigBase_internal::setGameMain(main);
        // The listener copies the type pointer, since the loop variable is gone when an event
        // arrives. The map's keys are std::string, so counts are found by text and not by address.
        for (const char* type : {GameEvent::LEVEL_RESET, GameEvent::NEXT_LEVEL})
            main->level->content_->addEventListener(type, [this, type](rt::Event&) { ++heard[type]; });
    }
    void TearDown() override {
        kit::GameConfigBase_internal::setGameMain(nullptr);
        ShellScene::TearDown();
    }

    std::shared_ptr<kit::WellDwon> popup(const std::vector<std::string>& buttons = {"home_mc", "replay_mc", "next_mc"}) {
        return kit::WellDwon::create(art(buttons), "ios-link", "other-link");
    }
    // The advance carries the popup past its opening animation, so the clicks that follow meet a
    // popup at rest.
    void showOpened(kit::WellDwon& p) {
        p.show();
        rt::Scheduler::instance().advance(1000);
    }
    static bool open() { return kit::PropertyManager::getProperty(WellDoneBase::PROPERTY_ID) != nullptr; }

    std::shared_ptr<HostStandIn> main = std::make_shared<HostStandIn>();
    // Reading with [] creates a zero entry. A test that checks for an empty map must not index it
    // first.
    std::map<std::string, int> heard;
};

// Each button acts once however often it is tapped, and closes the popup first.
TEST_F(WellDoneTest, EachButtonActsOnceOnADoubleTapAndClosesThePopup) {
    struct Case {
        const char* button;
        int exits, resets, nexts;
    };
    const Case table[] = {{"home_mc", 1, 0, 0}, {"replay_mc", 0, 1, 0}, {"next_mc", 0, 0, 1}};
    for (const auto& c : table) {
        // The host and its listeners are shared by all rows, so both records are cleared before
        // the next popup.
        main->exits = 0;
        heard.clear();
        auto p = popup();
        showOpened(*p);
        ASSERT_TRUE(open()) << c.button;
        pointer.clickOn(c.button);
        EXPECT_FALSE(open()) << c.button;
        // The second tap comes before the Scheduler moves, while the first is still being played
        // out. The counts are read after the advance, so an action that is delayed or doubled
        // would be seen.
        pointer.clickOn(c.button);
        rt::Scheduler::instance().advance(1000);
        EXPECT_EQ(main->exits, c.exits) << c.button;
        EXPECT_EQ(heard[GameEvent::LEVEL_RESET], c.resets) << c.button;
        EXPECT_EQ(heard[GameEvent::NEXT_LEVEL], c.nexts) << c.button;
        EXPECT_FALSE(p->shown()) << c.button;
    }
}

TEST_F(WellDoneTest, NextIsDimmedAndInertOnTheLastLevelAndComesBackAfterwards) {
    auto p = popup();
    main->last = true;
    showOpened(*p);
    // The art is the popup's first child. The button is kept by pointer so that the same object
    // can be checked again after reopening.
    auto art = std::dynamic_pointer_cast<rt::Sprite>(p->getChildAt(0));
    auto nextMC = std::dynamic_pointer_cast<rt::MovieClip>(art->getChildByName("next_mc"));
    ASSERT_NE(nextMC, nullptr);
    EXPECT_DOUBLE_EQ(nextMC->alpha(), WellDoneBase::DISABLED_ALPHA);
    EXPECT_FALSE(nextMC->mouseEnabled());
    pointer.clickOn("next_mc");
    EXPECT_EQ(heard[GameEvent::NEXT_LEVEL], 0);
    EXPECT_TRUE(open()) << "a tap on the dimmed button is not the popup's first tap";

    // The same popup is used again, so the state of the next button must be worked out at each
    // showing and not once at creation.
    p->close();
    rt::Scheduler::instance().advance(1000);
    main->last = false;
    showOpened(*p);
    EXPECT_DOUBLE_EQ(nextMC->alpha(), 1);
    EXPECT_TRUE(nextMC->mouseEnabled());
    pointer.clickOn("next_mc");
    EXPECT_EQ(heard[GameEvent::NEXT_LEVEL], 1);
}

TEST_F(WellDoneTest, CloseOnlyArtOpensAndClosesAndLeavesTheLevelRunning) {
    // The art has none of the home, replay and next buttons, so the popup has to manage without
    // them.
    auto p = popup({"close_mc"});
    showOpened(*p);
    pointer.clickOn("close_mc");
    rt::Scheduler::instance().advance(1000);
    EXPECT_FALSE(open());
    EXPECT_EQ(main->exits, 0);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(p->stage(), nullptr) << "the closing animation took it off the stage";
}

}  // namespace
