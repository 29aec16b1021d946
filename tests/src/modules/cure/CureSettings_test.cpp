#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "src/property/PropertyManager.h"
#include "tests/src/modules/cure/CureScene.h"

namespace {

struct SettingsCase {
    bool sounds;
    bool sparkle;
};

class CureSettingsTest : public curetest::CureScene, public ::testing::WithParamInterface<SettingsCase> {};

// One pick-up and one completion: a click sound, an effect sound and a sparkle, each only when
// its setting is on at that moment.
TEST_P(CureSettingsTest, SoundsAndSparkleFollowTheSettingsAtTheMomentOfUse) {
    const auto& c = GetParam();
    cure->addCureItemUI(spotClip("dirty_1_1", 100, 100));
    auto tool = cure->addToolItemUI(toolClip("tool_1"));
    ASSERT_NE(cure->toolItemClickSound, nullptr);
    ASSERT_NE(cure->cureItemCleanedSound, nullptr);
    if (!c.sounds) cure->toolItemClickSound = cure->cureItemCleanedSound = nullptr;
    cure->showCleanedEffect = c.sparkle;
    std::size_t properties = kit::PropertyManager::size();
    dragTo(*tool, 110, 110);
    frames(10);
    EXPECT_EQ(count(soundtest::Action::PLAY), c.sounds ? 2u : 0u);
    EXPECT_EQ(kit::PropertyManager::size() - properties, c.sparkle ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, CureSettingsTest,
                         ::testing::Values(SettingsCase{true, true}, SettingsCase{false, false},
                                           SettingsCase{true, false}));

}  // namespace
