#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/display/MovieClip.h"
#include "src/game/t/GameBaseEvent.h"
#include "src/game/t/LevelItem.h"
#include "src/game/t/StartSceneBase.h"
#include "tests/app/GameRun.h"

namespace {

class GameStartTest : public gametest::GameRun {
protected:
    int frameOf(const std::string& name) {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(harness.pointer().find(name));
        return clip ? clip->currentFrame() : 0;
    }
    bool startButtonReady() { return harness.pointer().find("start_mc")->alpha() == 1; }
};

struct ReadyCase {
    const char* what;
    double hostAtMs;  // < 0: before start-up; 0: never
    double readyAtMs;
};

class GameReadyTest : public GameStartTest, public testing::WithParamInterface<ReadyCase> {};

// The start button comes to full strength at the ready signal: at once with a host ready before
// start-up, at 1500 ms with a later host or none, and the signal is never sent again.
TEST_P(GameReadyTest, TheGameIsReadyOnceAtTheHostsReadinessOrAfterFifteenHundredMs) {
    const auto& c = GetParam();
    if (c.hostAtMs < 0) host.install();
    start();
    int signals = 0;
    game->addEventListener(kit::GameBaseEvent::ALL_INITIALIZED, [&](rt::Event&) { ++signals; });
    if (c.readyAtMs > 0) {
        harness.advance(c.readyAtMs - 1);
        EXPECT_FALSE(startButtonReady());
        harness.advance(1);
        EXPECT_EQ(signals, 1);
    }
    EXPECT_TRUE(startButtonReady());
    if (c.hostAtMs > 0) {
        harness.advance(c.hostAtMs - c.readyAtMs);
        host.install();
        harness.advance(200);
        ASSERT_FALSE(host.received.empty()) << "the host was found";
        EXPECT_EQ(host.received[0].name, "LUMIVO_API_INIT");
        int bannerRequests = 0;
        for (const auto& m : host.received)
            if (m.name == "LUMIVO_SET_BANNER_AD_VISIBLE") {
                ++bannerRequests;
                EXPECT_EQ(m.argument.asRecord().find("visible")->asBool(), false) << "held back since start-up";
            }
        EXPECT_EQ(bannerRequests, 1);
    }
    harness.advance(5000);
    EXPECT_EQ(signals, c.readyAtMs > 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(StartUp, GameReadyTest,
                         testing::Values(ReadyCase{"hostReadyBefore", -1, 0}, ReadyCase{"hostReadyLater", 2000, 1500},
                                         ReadyCase{"noHost", 0, 1500}),
                         [](const auto& info) { return std::string(info.param.what); });

// The game's own tables and art: nine levels, the first open and the rest waiting for it.
TEST_F(GameStartTest, StartLeadsFromTheTitleScreenToNineLevelsWithOnlyTheFirstOpen) {
    start();
    EXPECT_EQ(game->uiStack()->length(), 1);
    tap("start_mc");
    EXPECT_EQ(game->uiStack()->length(), 2);
    EXPECT_EQ(frameOf("level_1"), kit::LevelItem::OPEN_FRAME);
    for (int n = 2; n <= 9; ++n) EXPECT_EQ(frameOf("level_" + std::to_string(n)), kit::LevelItem::LOCKED_FRAME) << n;
}

}  // namespace
