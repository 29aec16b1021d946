/*
 * Enters, finishes, steps past and resets levels many times over, and asks after each whether the
 * level's file is still mapped. The fixture's play() and command() drive the host, and
 * finishSlides(), arrive() and closeTurns() then move time on in the order the host needs.
 * Mapping, listener counts and the fixture level's own records together show that nothing of a
 * left level stays behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ModuleHostFixture.h"

namespace {

constexpr int CYCLES = 50;

class ModuleHostUnloadTest : public ModuleHostFixture {
protected:
    // Nothing of an unloaded level listens on the program's objects any more.
    static std::size_t commandListeners(const std::string& id) {
        // A running level counts as one listener on its own command, so zero means the left level
        // has let go.
        return levelfixture::commands().listenerCount(id + ":" + levelfixture::COMPLETE);
    }
};

TEST_F(ModuleHostUnloadTest, EveryLeftLevelIsUnmappedAndStopsRunning) {
    for (int i = 0; i < CYCLES; ++i) {
        SCOPED_TRACE("cycle " + std::to_string(i));
        play("level1");
        ASSERT_TRUE(mapped("HostLevel_A"));
        // Even cycles end by COMPLETE and odd ones by QUIT, 25 of each.
        command(LEVEL_A, i % 2 ? levelfixture::QUIT : levelfixture::COMPLETE);
        finishSlides();
        closeTurns();
        ASSERT_FALSE(mapped("HostLevel_A"));
        ASSERT_EQ(commandListeners(LEVEL_A), 0u);
    }
    EXPECT_EQ(record(LEVEL_A).made, CYCLES);
    EXPECT_EQ(record(LEVEL_A).disposes, CYCLES);
    // The counters must stand still for two more seconds; a timer or frame listener left behind
    // would raise them.
    int ticks = record(LEVEL_A).ticks;
    int frames = record(LEVEL_A).frames;
    wait(2000);
    EXPECT_EQ(record(LEVEL_A).ticks, ticks);
    EXPECT_EQ(record(LEVEL_A).frames, frames);
}

// Levels of the two files one after the other; each step goes on to the next one.
TEST_F(ModuleHostUnloadTest, EachFinishedLevelIsUnmappedOnceTheNextHasStarted) {
    // Adds level3 to level51, odd ones on file A and even ones on file B like the first two, so
    // step 50 still has a level to go to.
    for (int i = 3; i <= CYCLES + 1; ++i)
        host->addLevel(std::make_shared<kit::LevelModule>("level" + std::to_string(i), i % 2 ? "HostLevel_A" : "HostLevel_B"));
    play("level1");
    for (int i = 1; i <= CYCLES; ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const char* finished = i % 2 ? "HostLevel_A" : "HostLevel_B";
        const char* next = i % 2 ? "HostLevel_B" : "HostLevel_A";
        command(i % 2 ? LEVEL_A : LEVEL_B, levelfixture::NEXT);
        finishSlides();
        ASSERT_TRUE(mapped(finished)) << "alive until the next level starts";
        arrive();
        ASSERT_EQ(host->preLevel, nullptr);
        closeTurns();
        ASSERT_FALSE(mapped(finished));
        ASSERT_TRUE(mapped(next));
        ASSERT_EQ(host->uiStack()->length(), 2);
    }
    EXPECT_EQ(host->currentLevel()->levelID(), "level" + std::to_string(CYCLES + 1));
    // One level from play() and one from each of the 50 steps make 51.
    EXPECT_EQ(record(LEVEL_A).made + record(LEVEL_B).made, CYCLES + 1);
}

TEST_F(ModuleHostUnloadTest, AResetLevelsOldRootGoesBeforeTheFileComesBack) {
    play("level1");
    // Its life token: a weak pointer to the root itself would outlive the code of its control block.
    std::weak_ptr<void> old = host->currentLevel()->content()->lifeToken();
    command(LEVEL_A, levelfixture::RESET);
    // Runs before arrive(), so the old root and file are checked while the new load is still
    // pending.
    closeTurns();
    EXPECT_TRUE(old.expired());
    EXPECT_FALSE(mapped("HostLevel_A"));
    EXPECT_EQ(commandListeners(LEVEL_A), 0u);
    arrive();
    EXPECT_TRUE(mapped("HostLevel_A"));
    EXPECT_EQ(commandListeners(LEVEL_A), 1u);
}

}  // namespace
