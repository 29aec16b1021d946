/*
 * Pins what a GameEvent carries and how it travels: its type strings, the defaults of its
 * constructor, and a clone that stays a GameEvent. Events are sent through real sprites or cloned
 * directly, then read back through rt::Event and a dynamic_cast.
 */
#include "src/game/GameEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace {

using kit::GameEvent;

TEST(GameEventTest, TypeStringsAreTheFrameworkVocabulary) {
    const std::pair<const char*, const char*> table[] = {
        {GameEvent::LEVEL_START, "ge_levelStart"},
        {GameEvent::LEVEL_COMPLETE, "ge_levelComplete"},
        {GameEvent::LEVEL_PRE_COMPLETE, "ge_levelPreComplete"},
        {GameEvent::LEVEL_QUIT, "ge_levelQuit"},
        {GameEvent::LEVEL_GO_HOME, "ge_levelGoHome"},
        {GameEvent::LEVEL_RESET, "ge_levelReset"},
        {GameEvent::NEXT_LEVEL, "ge_nextLevel"},
        {GameEvent::SMART_GAME_START, "ge_smartGameStart"},
        {GameEvent::SMART_GAME_EXIT, "ge_smartGameExit"},
        {GameEvent::SMART_GAME_SUCCESS, "ge_smartGameSuccess"},
        {GameEvent::SMART_GAME_FAIL, "ge_smartGameFail"},
        {GameEvent::HXKIT_VIDEO_AD_SHOW, "hxkit_videoAdShow"},
        {GameEvent::HXKIT_VIDEO_AD_CLOSE, "hxkit_videoAdClose"},
        {GameEvent::HXKIT_INTERSITIAL_AD_SHOW, "hxkit_intersitialAdShow"},
        {GameEvent::HXKIT_INTERSITIAL_AD_CLOSE, "hxkit_intersitialAdClose"},
    };
    // Compares the characters, not the pointers, so a changed string fails here even though code
    // that uses only the constants would still agree with itself.
    for (auto [constant, text] : table) EXPECT_STREQ(constant, text);
}

TEST(GameEventTest, BubblesFromTheLevelToItsHolderByDefault) {
    auto holder = rt::Sprite::create();
    auto level = rt::Sprite::create();
    holder->addChild(level);
    std::string heard;
    holder->addEventListener(GameEvent::LEVEL_QUIT, [&](rt::Event& e) {
        auto& ge = dynamic_cast<GameEvent&>(e);
        heard = e.type() + (ge.data().isNone() ? " without data" : " with data");
        EXPECT_TRUE(e.cancelable());
    });
    // Built from the type alone and sent on the child: heard stays empty if the event does not
    // bubble by default.
    level->dispatchEvent(GameEvent(GameEvent::LEVEL_QUIT));
    EXPECT_EQ(heard, "ge_levelQuit without data");
}

TEST(GameEventTest, CloneKeepsTypeDataAndFlags) {
    for (bool flags : {true, false}) {
        // The two flags are opposite in both rounds, so a clone that swaps them, or falls back to
        // the defaults, fails in at least one.
        GameEvent original("custom", rt::record({{"id", "QK003"}}), flags, !flags);
        std::unique_ptr<rt::Event> copy = original.clone();
        auto* typed = dynamic_cast<GameEvent*>(copy.get());
        ASSERT_NE(typed, nullptr);
        EXPECT_EQ(typed->type(), "custom");
        EXPECT_EQ(typed->data(), original.data());
        EXPECT_EQ(typed->bubbles(), flags);
        EXPECT_EQ(typed->cancelable(), !flags);
    }
}

}  // namespace
