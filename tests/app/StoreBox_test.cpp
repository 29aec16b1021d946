// The store box of the level select: another app's store page through the desktop's opener, and
// the tap tracked, on every device and whether or not the page could be opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameConfig.h"
#include "src/game/t/LevelsScene.h"
#include "tests/app/GameRun.h"

namespace {

class StoreBoxTest : public gametest::GameRun {
protected:
    // How often the store box's key was tracked (the promotion buttons track keys of their own).
    int storeTaps() const {
        int n = 0;
        for (const auto& m : host.received)
            n += m.name == "LUMIVO_GOOGLE_ANALYTICS" &&
                 m.argument.asRecord().find("key")->asText() == kit::LevelsScene::STORE_TRACKING_KEY;
        return n;
    }
};

struct DeviceCase {
    const char* name;
    const char* os;
    bool iOS;
};

class StoreBoxDeviceTest : public StoreBoxTest, public testing::WithParamInterface<DeviceCase> {};

TEST_P(StoreBoxDeviceTest, OpensTheStoreLinkOfTheDeviceAndTracksTheTap) {
    settings.device.os = GetParam().os;
    host.install();
    start();
    tap("start_mc");
    tap(kit::LevelsScene::STORE_BOX);
    EXPECT_EQ(opened(), std::vector<std::string>{GetParam().iOS ? kit::GameConfig::BOX_LINK_IOS
                                                                : kit::GameConfig::BOX_LINK_OTHER});
    EXPECT_EQ(storeTaps(), 1);
}

INSTANTIATE_TEST_SUITE_P(Devices, StoreBoxDeviceTest,
                         testing::Values(DeviceCase{"android", "Android 13", false},
                                         DeviceCase{"iPad", "iPhone OS 9.3 iPad4,1", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A desktop without the opener program: the tap is still tracked and the game plays on.
TEST_F(StoreBoxTest, WithoutAnOpenerTheTapIsTrackedAndTheGameGoesOn) {
    settings.opener = (dir / "no-such-opener").string();
    host.install();
    start();
    tap("start_mc");
    EXPECT_NO_THROW(tap(kit::LevelsScene::STORE_BOX));
    EXPECT_EQ(storeTaps(), 1);
    tap("home_mc");
    EXPECT_EQ(game->uiStack()->length(), 1);
}

}  // namespace
