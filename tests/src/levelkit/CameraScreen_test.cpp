/*
 * Follows the photo screen from creation to closing on a hand-driven clock: create() takes the
 * picture and reports the result as a toast, the screen shrinks to 0.95 as it opens, and a press
 * on its button ends in one CLOSEIMG event. The button comes from a factory that must be set
 * before create(). Toasts are read from the messages the recording host received, so time has to
 * pass first. The configuration handler is captured once for the suite, and the mini-game test
 * uses it to deliver a link.
 */
#include "src/levelkit/CameraScreen.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/core/Scheduler.h"
#include "runtime/display/Stage.h"
#include "runtime/system/SystemServices.h"
#include "src/ConfigData.h"
#include "src/layout/GameInfo.h"
#include "src/layout/GameInfo_internal.h"
#include "tests/src/api/RecordingHost.h"
#include "tests/support/DeviceScreen.h"

namespace {

using kit::CameraScreen;

void advance(double ms) { rt::Scheduler::instance().advance(ms); }

// The design stage 512 x 375 at density factor 1 on a screen of twice its size both ways, with a
// host that records the toasts and a pictures folder of its own.
class CameraScreenTest : public ::testing::Test {
protected:
    // The remote configuration exists once per run: made here, with the handler it gives the host
    // kept to deliver configurations later.
    static void SetUpTestSuite() {
        // A fresh run on both sides keeps this first host's messages apart from those the tests
        // record with their own host.
        testing_host::freshRun();
        testing_host::RecordingHost first;
        first.install();
        kit::ConfigData::instance();
        for (const auto& m : first.received)
            if (m.name == "LUMIVO_REMOTE_CONFIG_COMPLETE_CB") configurationHandler = m.argument["handler"];
        testing_host::freshRun();
    }
    void SetUp() override {
        // mkdtemp writes the final name over the X's in this string, so it must be modifiable, and
        // dir can be set only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "levelkit-album-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // Reads dir, so the folder has to exist by now.
        useAlbum(true);
        testing_host::freshRun();
        host.install();
        testsupport::useScreen(stage, {.width = 1024, .height = 750});
        auto scene = rt::Sprite::create();
        scene->graphics().beginFill(0x33aa33);
        scene->graphics().drawRect(0, 0, 512, 375);
        stage->addChild(scene);
        CameraScreen::setCloseButtonFactory([] {
            auto button = rt::Sprite::create();
            button->graphics().beginFill(0xcc0000);
            // Drawn around its origin and 40 wide, so a button placed at (492, 20) just touches
            // the top right corner of the stage.
            button->graphics().drawRect(-20, -20, 40, 40);
            return button;
        });
    }
    void TearDown() override {
        // The factory is static and would otherwise reach the next test. Running the clock on lets
        // tweens finish while the screen measurement still exists; the folder goes last, once the
        // settings no longer point to it.
        CameraScreen::setCloseButtonFactory(nullptr);
        advance(1000);
        kit::GameInfo_internal::reset();
        testing_host::freshRun();
        rt::SystemServices::instance().configure({});
        std::filesystem::remove_all(dir);
    }

    // The pictures folder is the same in both cases; only the app name changes with the flag.
    void useAlbum(bool present) {
        rt::SystemSettings settings;
        settings.picturesDir = dir;
        settings.appName = present ? "CareKit" : "";
        rt::SystemServices::instance().configure(settings);
    }
    // Returns the first toast since the list was last cleared, or an empty text when none came. A
    // test that asks twice must clear host.received in between.
    std::string toast() {
        advance(500);  // the host is found on the bridge's next detection tick
        for (const auto& m : host.received)
            if (m.name == "LUMIVO_SHOW_INFO") return m.argument.asRecord().find("info")->asText();
        return "";
    }
    void pressClose(CameraScreen& screen) {
        screen.closeButton()->dispatchEvent(rt::MouseEvent(rt::MouseEvent::MOUSE_DOWN, {}, {}));
    }

    inline static rt::Value configurationHandler;
    std::filesystem::path dir;
    testing_host::RecordingHost host;
    std::shared_ptr<rt::Stage> stage = rt::Stage::create(512, 375);
};

TEST_F(CameraScreenTest, PreviewIsFramedByTenPointsAndTheScreenOpensCentred) {
    auto screen = CameraScreen::create();

    const auto& preview = *screen->preview();
    EXPECT_TRUE(preview.smoothing());
    // Ten points are 5 design units on the doubled screen, taken off each dimension: 512 - 5 = 507
    // and 375 - 5 = 370, with half of that, 2.5, on each side.
    EXPECT_DOUBLE_EQ(preview.width(), 507);
    EXPECT_DOUBLE_EQ(preview.height(), 370);
    EXPECT_DOUBLE_EQ(preview.x(), 2.5);
    EXPECT_DOUBLE_EQ(preview.y(), 2.5);
    EXPECT_EQ(preview.bitmapData()->width(), 1024) << "a screen-sized picture";
    const auto& close = *screen->closeButton();
    EXPECT_DOUBLE_EQ(close.x(), 512 - 20);
    EXPECT_DOUBLE_EQ(close.y(), 20);
    // create() leaves it to the caller to put the screen on the stage.
    EXPECT_EQ(screen->parent(), nullptr);

    advance(400);
    EXPECT_DOUBLE_EQ(screen->scaleX(), 0.95);
    EXPECT_DOUBLE_EQ(screen->scaleY(), 0.95);
    // Scaling works from the top left corner, so the position moves along to keep the middle
    // fixed: 256 - 243.2 = 12.8 across and 187.5 - 178.125 = 9.375 down.
    EXPECT_DOUBLE_EQ(screen->x(), 256 - 512 * 0.95 / 2);
    EXPECT_DOUBLE_EQ(screen->y(), 187.5 - 375 * 0.95 / 2);
}

TEST_F(CameraScreenTest, ToastTellsWhetherThePictureWentToTheAlbum) {
    struct Case {
        bool album;
        const char* text;
    };
    for (const Case& c : {Case{true, "Save Image Successfully"}, Case{false, "Save Image Failed"}}) {
        host.received.clear();
        useAlbum(c.album);
        auto screen = CameraScreen::create();
        EXPECT_EQ(toast(), c.text) << (c.album ? "with" : "without") << " an album";
        EXPECT_NE(screen->preview(), nullptr);
    }
}

TEST_F(CameraScreenTest, OnlyTheFirstCloseCountsAndCloseImgFiresOnceAtTheEnd) {
    auto screen = CameraScreen::create();
    stage->addChild(screen);
    // Lets the opening finish, so that the values checked below come from the closing alone.
    advance(400);
    int closed = 0;
    screen->addEventListener(CameraScreen::CLOSEIMG, [&](rt::Event& e) {
        ++closed;
        EXPECT_FALSE(e.bubbles());
    });

    pressClose(*screen);
    advance(150);
    // Comes in the middle of the 400 ms closing. Had it started the closing over, the event would
    // not have arrived 250 ms later.
    pressClose(*screen);
    EXPECT_EQ(closed, 0);
    advance(250);
    EXPECT_EQ(closed, 1);
    EXPECT_DOUBLE_EQ(screen->scaleX(), 0.6);
    EXPECT_DOUBLE_EQ(screen->alpha(), 0);
    // Leaves time for a second event from the ignored press to show itself.
    advance(1000);
    EXPECT_EQ(closed, 1);
}

// Before any configuration, then with a mini-game link: 30 and 40 points at density 1 on the doubled
// screen are 15 and 20 design units, both converted across; the screen is a pad's, so the default
// size is 75 points.
TEST_F(CameraScreenTest, AMiniGameButtonOfDefaultSizeSitsInTheBottomRightCornerOnceALinkIsConfigured) {
    ASSERT_FALSE(configurationHandler.isNone());
    // The order matters: a delivered configuration stays for the rest of the run, so the case
    // without one must come first.
    for (bool configured : {false, true}) {
        SCOPED_TRACE(configured ? "with a link" : "before any configuration");
        if (configured) configurationHandler.call({rt::Record().set("mgLink", "https://mini.example/game")});
        auto screen = CameraScreen::create();
        const auto& button = screen->miniGame();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(screen->getChildIndex(*button), screen->numChildren() - 1) << "above the preview";
        EXPECT_EQ(button->iconSize(), 75);
        // 75 points at two pixels per unit are 37.5 units.
        EXPECT_DOUBLE_EQ(button->width(), 37.5);
        EXPECT_DOUBLE_EQ(button->x(), 512 - 15);
        EXPECT_DOUBLE_EQ(button->y(), 375 - 20);
        stage->addChild(screen);
        // Visibility is checked after a frame has run with the screen on the stage, not straight
        // after create().
        rt::Scheduler::instance().advanceFrames(1);
        EXPECT_EQ(button->visible(), configured);
        advance(400);
        EXPECT_DOUBLE_EQ(screen->x(), 256 - 512 * 0.95 / 2) << "the button leaves the screen's size alone";
        stage->removeChild(screen);
    }
}

TEST_F(CameraScreenTest, WithoutACloseButtonNothingIsTaken) {
    // Takes away the factory that SetUp installed; create() then throws instead of opening a
    // screen that can't be closed.
    CameraScreen::setCloseButtonFactory(nullptr);
    EXPECT_THROW(CameraScreen::create(), std::logic_error);
}

}  // namespace
