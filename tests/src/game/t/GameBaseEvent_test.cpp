/*
 * Checks that a cloned GameBaseEvent keeps its class, type and flags.
 */
#include "src/game/t/GameBaseEvent.h"

#include <gtest/gtest.h>

namespace {

using kit::GameBaseEvent;

TEST(GameBaseEvent, ACloneKeepsItsKindTypeAndFlags) {
    struct Case {
        bool bubbles, cancelable;
    } const cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        GameBaseEvent original(GameBaseEvent::START_GAME, c.bubbles, c.cancelable);
        auto copy = original.clone();
        // The type string and flags could match on a plain base event too, so the class is checked
        // separately.
        ASSERT_NE(dynamic_cast<GameBaseEvent*>(copy.get()), nullptr);
        EXPECT_EQ(copy->type(), "t_startGame");
        EXPECT_EQ(copy->bubbles(), c.bubbles);
        EXPECT_EQ(copy->cancelable(), c.cancelable);
    }
}

}  // namespace
