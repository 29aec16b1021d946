/*
 * Checks how the mini-game button reacts to the remote configuration: its link decides whether the
 * button shows and what a tap opens, its logo which picture it carries. The fixture catches the
 * handler that the configuration object hands to the host and calls it to deliver new values. The
 * configuration outlives a single test, so tests deliver their own values before placing a button.
 * Set-up happens on the frame after the addition, and what is known at that moment decides how
 * later deliveries are treated.
 */
#include "src/modules/ad/MiniGame.h"

#include <gtest/gtest.h>

#include "AdScene.h"
#include "runtime/display/Bitmap.h"
#include "src/ConfigData.h"

namespace {

using kit::ConfigData;
using kit::MiniGame;
using Keys = std::vector<std::pair<std::string, bool>>;

// The remote configuration exists once per run: the suite makes it once and keeps the handler
// it gave the host, to deliver configurations at will.
class MiniGameButton : public adtest::AdScene {
protected:
    // The host must be installed before the first call of instance(), because the message that
    // carries the handler is sent while the configuration is being made. The handler is copied
    // out, as this host ends with the function.
    static void SetUpTestSuite() {
        testing_host::freshRun();
        testing_host::RecordingHost first;
        first.install();
        ConfigData::instance();
        for (const auto& m : first.received)
            if (m.name == "LUMIVO_REMOTE_CONFIG_COMPLETE_CB") handler = m.argument["handler"];
        testing_host::freshRun();
    }
    static void deliver(const std::string& link, const std::string& logo = "") {
        // Both keys go out on each delivery, even when the test names no logo.
        handler.call({rt::Record().set("mgLink", link).set("mgLogo", logo)});
    }
    // Does not step the clock, so a test can look at the button before its set-up frame.
    std::shared_ptr<MiniGame> place() {
        auto button = MiniGame::create();
        button->setX(256);
        button->setY(187);
        stage->addChild(button);
        return button;
    }

    // Static, since the fixture is made anew for each test while the configuration and its handler
    // stay.
    inline static rt::Value handler;
};

TEST_F(MiniGameButton, AButtonSetUpBeforeAnyConfigurationShowsWhenALinkArrives) {
    // There is no way back to a run without configuration, so in another test order, such as a
    // shuffled one, this case cannot be set up and is skipped.
    if (ConfigData::instance().isRemoteData()) GTEST_SKIP() << "a configuration arrived first";
    auto button = place();
    clock.advanceFrames(1);
    EXPECT_EQ(tracked(), (Keys{{"umg_init", true}}));
    EXPECT_FALSE(button->visible());
    // No frame follows: the delivery itself must show the button.
    deliver("https://mini.example/game");
    EXPECT_TRUE(button->visible());
    ASSERT_NE(button->content(), nullptr);
    EXPECT_DOUBLE_EQ(button->content()->width(), button->width());
    EXPECT_DOUBLE_EQ(button->content()->x(), -button->width() / 2);
}

TEST_F(MiniGameButton, ALinkKnownAtSetUpShowsTheDefaultPictureOneFrameAfterTheAddition) {
    ASSERT_FALSE(handler.isNone());
    deliver("https://mini.example/game");
    auto button = place();
    EXPECT_FALSE(button->visible());
    clock.advanceFrames(1);
    EXPECT_TRUE(button->visible());
    // The default picture is not a Bitmap while a loaded logo is, so a failed cast tells them
    // apart.
    EXPECT_EQ(std::dynamic_pointer_cast<rt::Bitmap>(button->content()), nullptr);
}

TEST_F(MiniGameButton, WithoutAnOpenableLinkItStaysHiddenForGood) {
    for (const char* link : {"", "file:///etc/passwd", "javascript:alert(1)"}) {
        SCOPED_TRACE(link);
        deliver(link);
        auto button = place();
        clock.advanceFrames(1);
        EXPECT_FALSE(button->visible());
        // A good link comes too late here. The button had a configuration at set-up and settled on
        // hiding, unlike one that was set up before any had arrived.
        deliver("https://mini.example/game");
        EXPECT_FALSE(button->visible());
        stage->removeChild(button);
    }
}

TEST_F(MiniGameButton, TheLogoReplacesTheDefaultPictureAndATapOpensTheLinkOfThatMoment) {
    deliver("https://mini.example/game", iconAddress(3));
    auto button = place();
    clock.advanceFrames(1);
    settleLoads();
    auto logo = std::dynamic_pointer_cast<rt::Bitmap>(button->content());
    ASSERT_NE(logo, nullptr);
    // Icon 3 is 4 pixels across, so this is the served file; the single child shows that the
    // default picture was taken away and not covered.
    EXPECT_EQ(logo->bitmapData()->width(), 4);
    EXPECT_EQ(button->numChildren(), 1);

    host.received.clear();
    // Arrives after set-up, so the tap must read the link afresh and not use the one the button
    // was set up with.
    deliver("https://mini.example/other");
    tapCentre();
    ASSERT_EQ(tracked(), (Keys{{"umg_click", true}}));
    EXPECT_EQ(host.received.back().argument["data"]["url"], rt::Value("https://mini.example/other"));

    host.received.clear();
    deliver("");
    tapCentre();
    EXPECT_TRUE(tracked().empty());
}

// A served file that is no picture, and a real picture at a local address, which is never read.
TEST_F(MiniGameButton, ALogoThatIsNoPictureOrIsNotOnTheWebKeepsTheDefaultOne) {
    rt::AtomicFile::write(dir / "logo.so", rt::Bytes{0x7f, 'E', 'L', 'F', 2, 1, 1});
    for (const std::string& logo : {server->address("logo.so"), "file://" + (dir / iconFile(3)).string()}) {
        SCOPED_TRACE(logo);
        deliver("https://mini.example/game", logo);
        auto button = place();
        clock.advanceFrames(1);
        // Noted before the download ends. Comparing the same object afterwards shows that the
        // picture was not even rebuilt.
        auto before = button->content();
        settleLoads();
        EXPECT_EQ(button->content(), before);
        stage->removeChild(button);
    }
}

TEST_F(MiniGameButton, InDebugRunsItIsAGreySquareThatSendsNothing) {
    kit::GameInfo_internal::reset();
    kit::GameInfo::init(stage, 512, 375, true, kit::DeviceFacts{});
    deliver("https://mini.example/game");
    // Clears what was recorded up to here, so the count at the end belongs to this button.
    host.received.clear();
    auto button = place();
    clock.advanceFrames(1);
    EXPECT_TRUE(button->visible());
    EXPECT_EQ(button->content(), nullptr);
    tapCentre();
    EXPECT_EQ(sent(adtest::TRACK), 0);
}

TEST_F(MiniGameButton, ADroppedButtonLeavesNoLoadBehind) {
    deliver("https://mini.example/game", iconAddress(2));
    auto button = place();
    // The set-up frame must run first, as it is what begins the logo's download.
    clock.advanceFrames(1);
    stage->removeChild(button);
    button.reset();
    settleLoads();
    EXPECT_EQ(rt::CurlTransfer::running(), 0u);
}

}  // namespace
