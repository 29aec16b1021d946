/*
 * Puts game modules on and off a stage and checks which background music is heard. Each module
 * brings its music along when it is added, directly or through an ancestor, and takes it away when
 * it is removed, which restarts the music below. The tests read the outcome through heard(),
 * started() and volumeOf(), and clear the output's log where only the next start matters. The
 * music and its global volume are shared by the whole program, so teardown puts both back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Domain.h"
#include "runtime/display/Stage.h"
#include "src/game/GameBackgroundSoundManager.h"
#include "src/game/GameModuleBase.h"
#include "tests/src/game/RecordedMusic.h"

namespace {

using kit::GameBackgroundSoundManager;
using kit::GameModuleBase;
using Strings = std::vector<std::string>;

// A module that sets its music in its own added-to-stage handler, as levels do.
class LevelLikeModule : public GameModuleBase {
public:
    LevelLikeModule(std::shared_ptr<rt::Sound> music, double volume) : music_(std::move(music)), volume_(volume) {
        addEventListener(rt::Event::ADDED_TO_STAGE, this, &LevelLikeModule::onAdded);
    }

private:
    void onAdded(rt::Event&) {
        // The music was moved out on the first addition. Setting it again on a second one would
        // throw, so later additions pass by here.
        if (!music_) return;
        setBackgroundSound(std::move(music_), volume_);
    }
    std::shared_ptr<rt::Sound> music_;
    double volume_;
};

class ModuleMusicTest : public RecordedMusic {
protected:
    void TearDown() override {
        // The global volume is static and would carry over into the next test, as the 0.4 of the
        // first test would.
        GameBackgroundSoundManager::setVolume(1);
        stage->removeChildren();
        RecordedMusic::TearDown();
    }

    // One name serves as module id and as sound. The music is set while the module is off the
    // stage, so nothing starts yet.
    std::shared_ptr<GameModuleBase> moduleWith(const std::string& music) {
        auto m = std::make_shared<GameModuleBase>(music);
        m->setBackgroundSound(sound(music));
        return m;
    }

    std::shared_ptr<rt::Stage> stage = rt::Stage::create(512, 375);
};

TEST_F(ModuleMusicTest, MusicSetOffStageStartsOnEveryAdditionAndStopsOnEveryRemoval) {
    GameBackgroundSoundManager::setVolume(0.4);
    auto a = moduleWith("A");
    EXPECT_EQ(heard(), Strings{});
    stage->addChild(a);
    EXPECT_EQ(heard(), Strings{"A"});
    // The module's own volume is the default 1, so the global 0.4 caps it.
    EXPECT_DOUBLE_EQ(volumeOf("A"), 0.4);
    stage->removeChild(a);
    EXPECT_EQ(heard(), Strings{});
    // Without this the log would still hold the start from the first addition.
    output->clearLog();
    stage->addChild(a);
    EXPECT_EQ(started(), Strings{"A"});
}

TEST_F(ModuleMusicTest, MusicSetOnStageStartsAtOnceWithItsVolume) {
    auto level = std::make_shared<LevelLikeModule>(sound("A"), 0.5);
    stage->addChild(level);
    EXPECT_EQ(heard(), Strings{"A"});
    EXPECT_DOUBLE_EQ(volumeOf("A"), 0.5);
    // It keeps that volume on its next visit to the stage.
    stage->removeChild(level);
    stage->addChild(level);
    EXPECT_DOUBLE_EQ(volumeOf("A"), 0.5);
}

TEST_F(ModuleMusicTest, NestedModulesFollowTheirAncestorsOnAndOffTheStage) {
    auto holder = rt::Sprite::create();
    auto menu = moduleWith("menu");
    stage->addChild(menu);
    auto level = moduleWith("level");
    // The holder is still off the stage, so the level stays silent until the holder itself is
    // added.
    holder->addChild(level);
    stage->addChild(holder);
    EXPECT_EQ(heard(), Strings{"level"});
    output->clearLog();
    stage->removeChild(holder);
    EXPECT_EQ(started(), Strings{"menu"});
}

TEST_F(ModuleMusicTest, BringingAModuleToTheFrontIsNeitherRemovalNorAddition) {
    auto a = moduleWith("A");
    auto b = moduleWith("B");
    stage->addChild(a);
    stage->addChild(b);
    output->clearLog();
    // Moves a from index 0 to the front. Handled as a removal and an addition, it would put A on
    // top and start it.
    stage->setChildIndex(a, 1);
    EXPECT_EQ(heard(), Strings{"B"});
    EXPECT_EQ(started(), Strings{});
}

TEST_F(ModuleMusicTest, SecondMusicIsRefusedAndTheFirstStays) {
    // A second call is refused whether it brings the same sound or another one.
    for (bool sameSound : {true, false}) {
        auto m = moduleWith("A");
        stage->addChild(m);
        try {
            m->setBackgroundSound(sameSound ? sound("A") : sound("B"));
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Has set the background sound!");
        }
        EXPECT_EQ(heard(), Strings{"A"});
        stage->removeChild(m);
        EXPECT_EQ(heard(), Strings{}) << "the stack held a second entry";
    }
}

TEST_F(ModuleMusicTest, BadMusicIsRefusedAndLeavesTheModuleWithout) {
    auto m = std::make_shared<GameModuleBase>("QK001");
    stage->addChild(m);
    EXPECT_THROW(m->setBackgroundSound(nullptr), std::invalid_argument);
    EXPECT_THROW(m->setBackgroundSound(sound("A"), 2), std::invalid_argument);
    EXPECT_EQ(heard(), Strings{});
    // This succeeds only because the refused calls left nothing set; otherwise it would throw as a
    // second music.
    m->setBackgroundSound(sound("A"));
    EXPECT_EQ(heard(), Strings{"A"});
    EXPECT_DOUBLE_EQ(m->getBackgroundSoundVolume(), 1);
}

TEST_F(ModuleMusicTest, IdIsKeptAndTheMainObjectHasNone) {
    EXPECT_EQ(GameModuleBase("QK003").moduleID(), std::optional<std::string>("QK003"));
    EXPECT_EQ(GameModuleBase().moduleID(), std::nullopt);
}

// The level is made and removed inside its content file's code; the menu music that its removal
// restarts goes on after the file is unloaded.
TEST_F(ModuleMusicTest, LeavingLevelRestartsTheMusicBelowForGood) {
    auto menu = moduleWith("menu");
    stage->addChild(menu);
    rt::Domain file("swfs/QK_001.so");
    std::shared_ptr<GameModuleBase> level;
    {
        rt::Domain::Scope levelCode(file);
        level = moduleWith("level");
    }
    stage->addChild(level);
    stage->removeChild(level);
    // The level was made in the file's scope, so the last reference held here is dropped before
    // the file is unloaded.
    level.reset();
    file.unload();
    EXPECT_EQ(heard(), Strings{"menu"});
}

}  // namespace
