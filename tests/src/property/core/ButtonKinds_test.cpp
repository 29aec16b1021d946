/*
 * Drives the button, toggle and click sound properties with a simulated pointer and a stepped
 * clock, then checks size, started sounds and toggle state. The fixtures put art on the stage, and
 * the tests attach properties to it through PropertyManager, press and release by object name, and
 * advance the clock far enough for size tweens to finish before measuring. Sounds are counted from
 * the recording backend's log. The manager is static state shared between tests, so the inherited
 * teardown disposes it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/SoundAssets.h"
#include "src/property/core/ButtonProperty.h"
#include "src/property/core/ClickSoundProperty.h"
#include "src/property/core/ToggleButtonProperty.h"
#include "tests/src/property/PropertyScene.h"

namespace {

using kit::ButtonProperty;
using kit::ClickSoundProperty;
using kit::PropertyManager;
using kit::ToggleButtonProperty;
using propertytest::box;
using soundtest::tone;

// A 100 x 50 button at (100, 100) and a stretch of bare art at (300, 300).
class Button : public propertytest::PropertyScene {
protected:
    void SetUp() override {
        PropertyScene::SetUp();
        stage->addChild(button);
        stage->addChild(elsewhere);
    }
    // Width and height are read as displayed, scale included: a 100 x 50 box at scale 0.8 measures
    // 80 x 40. The tolerance absorbs the rounding of scaled values.
    void expectSize(double w, double h) {
        EXPECT_NEAR(button->width(), w, 1e-9);
        EXPECT_NEAR(button->height(), h, 1e-9);
    }

    std::shared_ptr<rt::Sprite> button = box("button", 100, 100, 100, 50), elsewhere = box("elsewhere", 300, 300, 50, 50);
};

TEST_F(Button, ShrinksWhilePressedAndSpringsBackWithItsSound) {
    PropertyManager::addProperty(button, std::make_shared<ButtonProperty>(tone("tap", 100)));
    pointer.pressOn("button");
    // By 250 ms the press tween has settled at 80 percent. No sound has started yet, because it
    // belongs to the release.
    advance(250);
    expectSize(80, 40);
    EXPECT_EQ(plays("tap"), 0);
    pointer.releaseOn("button");
    EXPECT_EQ(plays("tap"), 1);
    advance(350);
    expectSize(100, 50);
}

TEST_F(Button, TheFirstPressSizeIsTheOneRestored) {
    auto property = std::make_shared<ButtonProperty>(tone("tap", 100));
    PropertyManager::addProperty(button, property);
    // Nothing is measured on attaching; the original size is empty until the first press.
    EXPECT_FALSE(property->originalWidth().has_value());
    pointer.clickOn("button");
    advance(350);
    // Widening between clicks must not change the remembered 100: the next press goes to 0.8 x 100
    // = 80, not 160, and the release returns to 100, not 200.
    button->setWidth(200);
    pointer.pressOn("button");
    advance(250);
    expectSize(80, 40);
    pointer.releaseOn("button");
    advance(350);
    expectSize(100, 50);
    EXPECT_EQ(property->originalWidth(), 100);
}

TEST_F(Button, ObjectRemovedFromTheStageBeforeTheRelease) {
    PropertyManager::addProperty(button, std::make_shared<ButtonProperty>(tone("tap", 100)));
    pointer.pressOn("button");
    advance(100);
    // The object is off the stage and the pointer comes up over empty stage, so neither can
    // deliver the release to the button directly. The sound and the spring-back must come all the
    // same.
    stage->removeChild(button);
    pointer.release(10, 10);
    EXPECT_EQ(plays("tap"), 1);
    advance(350);
    expectSize(100, 50);
    // Neither a click on bare stage nor one at the button's former place may be taken for another
    // release, so the count stays at 1.
    pointer.click(10, 10);
    pointer.click(120, 120);
    EXPECT_EQ(plays("tap"), 1);
}

TEST_F(Button, DisposedWhilePressedKeepsItsShrunkSize) {
    PropertyManager::addProperty(button, std::make_shared<ButtonProperty>(tone("tap", 100)), "b");
    pointer.pressOn("button");
    advance(250);
    // Removal in mid-press drops the pending release too, so nothing is left to restore the size
    // or play the sound.
    PropertyManager::removeProperty("b");
    pointer.releaseOn("button");
    pointer.clickOn("button");
    advance(350);
    EXPECT_EQ(plays("tap"), 0);
    expectSize(80, 40);
}

TEST_F(Button, WithoutASoundTheSharedClickSoundPlays) {
    auto shared = kit::SoundAssets::getClickSound();
    // An assertion that ends the test, since the name of this sound is read through the pointer
    // below.
    ASSERT_TRUE(shared);
    EXPECT_EQ(ButtonProperty().clickSound(), shared);
    EXPECT_EQ(ToggleButtonProperty().clickSound(), shared);
    EXPECT_EQ(ClickSoundProperty().clickSound(), shared);
    PropertyManager::addProperty(button, std::make_shared<ButtonProperty>());
    pointer.clickOn("button");
    EXPECT_EQ(plays(shared->name()), 1);
}

// A toggle and a click sound on one object: where the release happens decides who reacts.
struct ReleaseCase {
    const char* name;
    const char* releaseOn;
    int toggleSounds, clickSounds;
    bool toggled;
};

class ReleasePlace : public Button, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleasePlace, DecidesSoundAndState) {
    const auto& c = GetParam();
    auto toggle = std::make_shared<ToggleButtonProperty>(tone("toggle", 100));
    PropertyManager::addProperty(button, toggle);
    PropertyManager::addProperty(button, std::make_shared<ClickSoundProperty>(tone("click", 100)));
    pointer.pressOn("button");
    // Both properties share one object and see the same release; only its place differs between
    // the cases.
    pointer.releaseOn(c.releaseOn);
    advance(350);
    EXPECT_EQ(plays("toggle"), c.toggleSounds);
    EXPECT_EQ(plays("click"), c.clickSounds);
    EXPECT_EQ(toggle->toggled(), c.toggled);
    expectSize(100, 50);
}

// Released outside, the toggle still springs back and plays its sound but keeps its state, while
// the click sound stays silent. The lambda turns each case's name into the suffix of its test
// name.
INSTANTIATE_TEST_SUITE_P(Releases, ReleasePlace,
                         ::testing::Values(ReleaseCase{"over", "button", 1, 1, true},
                                           ReleaseCase{"outside", "elsewhere", 1, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Button, ClickSoundPlaysForEveryReleaseOverTheObjectUntilRemoved) {
    auto property = std::make_shared<ClickSoundProperty>(tone("click", 100));
    PropertyManager::addProperty(button, property);
    // This press began on other art, yet the release over the button counts. With the full click
    // after it that makes 2.
    pointer.pressOn("elsewhere");
    pointer.releaseOn("button");
    pointer.clickOn("button");
    EXPECT_EQ(plays("click"), 2);
    PropertyManager::removeProperty(property);
    pointer.clickOn("button");
    EXPECT_EQ(plays("click"), 2);
}

// Toggle state and frames.
class Toggle : public Button {
protected:
    // One list for all listeners, so that the order between object and property can be compared.
    std::vector<std::string> heard;
    void listen(rt::EventDispatcher& d, const std::string& who) {
        d.addEventListener(rt::Event::CHANGE, [this, who](rt::Event&) { heard.push_back(who); });
    }
};

TEST_F(Toggle, ClipShowsTheStateOnItsFramesAndChangesAreHeardOnTheObjectFirst) {
    auto art = propertytest::clip("switch", 2, 100, 200, 40, 40);
    stage->addChild(art);
    auto toggle = std::make_shared<ToggleButtonProperty>(nullptr, true);
    // Listening starts before the property is attached, so a change fired by attaching would be
    // logged too. The four entries expected at the end come from the click and the setter alone.
    listen(*art, "ui");
    listen(*toggle, "property");
    PropertyManager::addProperty(art, toggle);
    // Frames count from 1: frame 1 shows the state off, frame 2 on. The toggle starts on, hence
    // frame 2 and a stopped clip.
    EXPECT_EQ(art->currentFrame(), 2);
    EXPECT_FALSE(art->isPlaying());
    pointer.clickOn("switch");
    EXPECT_FALSE(toggle->toggled());
    EXPECT_EQ(art->currentFrame(), 1);
    toggle->setToggled(true);
    EXPECT_EQ(art->currentFrame(), 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"ui", "property", "ui", "property"}));
}

TEST_F(Toggle, SettingTheCurrentStateFiresNothing) {
    auto toggle = std::make_shared<ToggleButtonProperty>();
    listen(*toggle, "property");
    PropertyManager::addProperty(button, toggle);
    // False is already the default state, so neither attaching nor this call may fire.
    toggle->setToggled(false);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Toggle, OnArtWithoutFramesTheStateIsKeptButNotShown) {
    auto toggle = std::make_shared<ToggleButtonProperty>();
    PropertyManager::addProperty(button, toggle);
    pointer.clickOn("button");
    EXPECT_TRUE(toggle->toggled());
}

TEST_F(Toggle, AfterDisposeClicksFlipNothing) {
    auto toggle = std::make_shared<ToggleButtonProperty>();
    PropertyManager::addProperty(button, toggle);
    // Removed by its object this time. The test still holds the property, so its state can be read
    // after it has let go of the object.
    PropertyManager::removeProperty(button);
    pointer.clickOn("button");
    EXPECT_FALSE(toggle->toggled());
    EXPECT_EQ(toggle->ui(), nullptr);
}

}  // namespace
