/*
 * Tests a mute button whose state is shared by all attached buttons. Properties are attached to
 * two-frame clips through PropertyManager, and simulated clicks then have to change the static
 * mute flag, the music volume and the frame of each button together. Because the flag is static it
 * outlives a test, so the teardown clears it. A parameterised suite at the end covers art that the
 * property refuses.
 */
#include "src/game/SoundControllerButtonProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/game/GameBackgroundSoundManager.h"
#include "tests/src/property/PropertyScene.h"

namespace {

using kit::GameBackgroundSoundManager;
using kit::PropertyManager;
using kit::SoundControllerButtonProperty;
using propertytest::clip;

class MuteButton : public propertytest::PropertyScene {
protected:
    void SetUp() override {
        PropertyScene::SetUp();
        stage->addChild(start);
        stage->addChild(select);
    }
    void TearDown() override {
        // The mute state lasts for the run: leave it as the run began.
        if (SoundControllerButtonProperty::mute()) {
            // A button attached while muted starts toggled, so switching this temporary one off
            // clears the shared flag, whatever buttons the test itself made.
            auto any = std::make_shared<SoundControllerButtonProperty>();
            PropertyManager::addProperty(clip("reset", 2, 0, 0, 10, 10), any);
            any->setToggled(false);
        }
        // Tests count ALL_PROPERTIES, so no button may carry over into the next one.
        PropertyManager::dispose();
        PropertyScene::TearDown();
    }
    std::shared_ptr<SoundControllerButtonProperty> attach(const std::shared_ptr<rt::MovieClip>& art) {
        auto p = std::make_shared<SoundControllerButtonProperty>();
        PropertyManager::addProperty(art, p);
        return p;
    }

    // Frame 1 shows sound on and frame 2 shows it muted.
    std::shared_ptr<rt::MovieClip> start = clip("start", 2, 10, 10, 40, 40), select = clip("select", 2, 100, 10, 40, 40);
};

TEST_F(MuteButton, AClickOnEitherFlipsBothAndSetsTheMusicVolume) {
    auto a = attach(start), b = attach(select);
    EXPECT_EQ(start->currentFrame(), 1);
    pointer.clickOn("start");
    EXPECT_TRUE(SoundControllerButtonProperty::mute());
    EXPECT_EQ(GameBackgroundSoundManager::volume(), 0);
    EXPECT_TRUE(a->toggled() && b->toggled());
    EXPECT_EQ(select->currentFrame(), 2);
    // The second click lands on the other button and still unmutes: there is one state, not one
    // per button.
    pointer.clickOn("select");
    EXPECT_FALSE(SoundControllerButtonProperty::mute());
    EXPECT_EQ(GameBackgroundSoundManager::volume(), 1);
    EXPECT_EQ(start->currentFrame(), 1);
    EXPECT_EQ(SoundControllerButtonProperty::ALL_PROPERTIES().size(), 2u);
}

TEST_F(MuteButton, AButtonMadeWhileMutedStartsMuted) {
    attach(start);
    pointer.clickOn("start");
    // This clip was never clicked. It takes its state from the shared flag when the property is
    // attached.
    auto later = attach(select);
    EXPECT_TRUE(later->toggled());
    EXPECT_EQ(select->currentFrame(), 2);
}

TEST_F(MuteButton, ClickSoundsPlayWhileMuted) {
    attach(start);
    pointer.clickOn("start");
    // Drops the sound of the muting click, so the one PLAY counted belongs to the click made while
    // muted.
    backend->clearLog();
    pointer.clickOn("start");
    EXPECT_EQ(count(soundtest::Action::PLAY), 1u);
}

TEST_F(MuteButton, ADisposedButtonFollowsNoMore) {
    auto a = attach(start), b = attach(select);
    // The test still holds b, so its state can be read after removal: it stays untoggled although
    // mute is now on.
    PropertyManager::removeProperty(b);
    pointer.clickOn("start");
    EXPECT_FALSE(b->toggled());
    EXPECT_EQ(SoundControllerButtonProperty::ALL_PROPERTIES().size(), 1u);
}


class MuteButtonArt : public MuteButton, public ::testing::WithParamInterface<int> {};

TEST_P(MuteButtonArt, AnythingButATwoFrameClipIsRefused) {
    std::shared_ptr<rt::InteractiveObject> art;
    if (GetParam() == 0)
        art = propertytest::box("wrong", 200, 10, 40, 40);
    else
        art = clip("wrong", GetParam(), 200, 10, 40, 40);
    stage->addChild(art);
    auto p = std::make_shared<SoundControllerButtonProperty>();
    try {
        PropertyManager::addProperty(art, p, "mute");
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "声音控制按钮必须是2帧的rt::MovieClip!");
    }
    // The manager still finds the property by its name after the error, but the property is not
    // among the buttons that follow the mute state and does not react to clicks.
    EXPECT_EQ(PropertyManager::getProperty("mute"), p);
    EXPECT_TRUE(SoundControllerButtonProperty::ALL_PROPERTIES().empty());
    pointer.clickOn("wrong");
    EXPECT_FALSE(p->toggled()) << "no hooks";
}

// 0: a plain sprite; otherwise a clip of that many frames.
INSTANTIATE_TEST_SUITE_P(Frames, MuteButtonArt, ::testing::Values(0, 1, 3), [](const auto& info) {
    // Test names may hold only letters, digits and underscores, which gives Sprite, 1Frames and
    // 3Frames.
    return info.param == 0 ? std::string("Sprite") : std::to_string(info.param) + "Frames";
});

}  // namespace
