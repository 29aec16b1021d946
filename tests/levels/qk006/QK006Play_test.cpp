/*
 * Plays a dressing level: tabs slide in a bar of items, a tapped item sets the figure's layer to
 * its frame, and a photo screen ends the level when closed. The bar holds the items of one
 * category at a time, so a test opens the category first and waits for the slide before tapping an
 * item. The reported events show that completing or quitting happens once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/tween/Tween.h"
#include "src/levelkit/CameraScreen.h"
#include "src/modules/ad/AppStoreButton.h"
#include "tests/levels/support/PhotoLevelScene.h"

namespace {

using Events = std::vector<std::string>;
const Events COMPLETED{"ge_levelComplete"};
const Events QUIT{"ge_levelQuit"};

class QK006Play : public leveltest::PhotoLevelScene {
protected:
    void SetUp() override {
        PhotoLevelScene::SetUp();
        load("QK_006", "level6");
    }

    // Objects on the stage beside the level's holder: the sparkles of items put on.
    int sparkles() const { return stage->numChildren() - 1; }
    // The tab, then the slide of the bar to its end.
    void openCategory(int k) {
        // For the current category the tap starts no slide and the wait is idle; otherwise 350 ms
        // see the bar to its end.
        tap("btn_" + std::to_string(k));
        wait(350);
    }
    void close(kit::CameraScreen& screen) { tap(screen.closeButton()); }
};

TEST_F(QK006Play, DressedInEveryCategoryThenPhotographedTheLevelCompletesOnce) {
    EXPECT_EQ(findWhere([](const rt::DisplayObject& o) { return dynamic_cast<const kit::AppStoreButton*>(&o); }), nullptr)
        << "this level places no app-wall button";
    const struct {
        int category;
        const char* item;
        int frame;
    } outfit[] = {{0, "h3", 3}, {1, "t8", 8}, {2, "b7", 7}, {3, "s5", 5}};
    for (const auto& o : outfit) {
        SCOPED_TRACE(o.item);
        // Category 0 is already open after loading.
        if (o.category != 0) openCategory(o.category);
        // The count runs on through the whole test, so the effect of one tap is measured as a
        // difference.
        int flashes = plays("QK006_sound_flash_fx");
        tap(o.item);
        EXPECT_EQ(frameOf("LV" + std::to_string(o.category)), o.frame);
        EXPECT_EQ(plays("QK006_sound_flash_fx"), flashes + 1);
        EXPECT_EQ(sparkles(), 1);
        wait(2000);
        EXPECT_EQ(sparkles(), 0) << "the sparkle goes once it has played";
    }
    render("levels_qk006_dressed");

    auto screen = takePhoto();
    EXPECT_EQ(plays("SoundAssets_SnapshotSound_C"), 1);
    EXPECT_EQ(screen->parent(), level());
    EXPECT_EQ(level()->getChildIndex(*screen), level()->numChildren() - 1) << "over everything";
    render("levels_qk006_photo");
    EXPECT_TRUE(reported().empty());
    close(*screen);
    wait(400);
    EXPECT_EQ(reported(), COMPLETED);
    EXPECT_EQ(screen->parent(), nullptr);
    // Runs on long after the event to show that it is not sent a second time.
    wait(2000);
    EXPECT_EQ(reported(), COMPLETED);
}

TEST_F(QK006Play, ATabSlidesTheBarInWithItsItemsAndTheBarTakesNoTapsWhileItSlides) {
    auto bar = find("BtnMc");
    double home = bar->x();
    tap("btn_0");
    EXPECT_DOUBLE_EQ(bar->x(), home) << "the current category does not slide";
    EXPECT_FALSE(rt::Tween::isTweening(bar.get()));

    tap("btn_2");
    // The bar jumps out of sight to the left before it slides in: 300 wide and resting at 10, it
    // would start at -310.
    EXPECT_DOUBLE_EQ(bar->x(), -bar->width() - home);
    EXPECT_EQ(frameOf("ListMc"), 3);
    wait(150);
    ASSERT_GT(bar->x(), 0) << "the bar is in sight halfway";
    tap("btn_1");
    EXPECT_EQ(frameOf("ListMc"), 3) << "a tab tapped during the slide does nothing";
    // The 150 ms before and these 200 make up the 350 that openCategory allows for a slide.
    wait(200);
    EXPECT_DOUBLE_EQ(bar->x(), home);
    EXPECT_FALSE(rt::Tween::isTweening(bar.get()));

    tap("b2");
    EXPECT_EQ(frameOf("LV2"), 2) << "the new list's items are bound";
    openCategory(0);
    EXPECT_EQ(frameOf("ListMc"), 1);
    tap("h8");
    EXPECT_EQ(frameOf("LV0"), 8) << "items shown again are bound again";
    EXPECT_EQ(frameOf("LV2"), 2);
}

// The points lie on the first tab, on Home and on the photo button; the cap of item 3 and the
// shirt of item 2 are on the figure.
TEST_F(QK006Play, ThePhotoShowsTheDressedFigureWithoutTheButtonsAndTheBar) {
    tap("h3");
    openCategory(1);
    tap("t2");
    // Gives the sparkles of both items time to go before the picture is taken.
    wait(2000);
    auto screen = takePhoto();
    EXPECT_EQ(photoColour(*screen, 177, 111), 0xFF4D4Du) << "the red cap";
    EXPECT_EQ(photoColour(*screen, 150, 215), 0xFF5D5Du) << "the red shirt";
    // These three colours belong to the buttons, so finding another colour at their places shows
    // that the photo left them out.
    EXPECT_NE(photoColour(*screen, 368, 50), 0xE0557Fu) << "the first tab";
    EXPECT_NE(photoColour(*screen, 44, 30), 0xFFA63Du) << "Home";
    EXPECT_NE(photoColour(*screen, 50, 336), 0x4CC9F0u) << "the photo button";
}

TEST_F(QK006Play, HomeQuitsOnceAndCannotBeReachedThroughThePhotoScreen) {
    auto screen = takePhoto();
    close(*screen);
    // 100 ms is still within the closing, so the tap on Home meets the photo screen, and the wait
    // that follows lets the completion come through.
    wait(100);
    tap("HomeBtn");
    wait(400);
    EXPECT_EQ(reported(), COMPLETED) << "the closing screen still covers Home";
}

TEST_F(QK006Play, HomeTappedTwiceQuitsOnce) {
    tap("HomeBtn");
    tap("HomeBtn");
    wait(1000);
    EXPECT_EQ(reported(), QUIT);
}

TEST_F(QK006Play, ThePhotoButtonTappedAgainWhileThePhotoScreenClosesTakesNoSecondPhoto) {
    expectOnePhotoWhenTappedAgainDuringTheClose();
}

}  // namespace
