#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/tween/Tween.h"
#include "src/levelkit/CameraScreen.h"
#include "src/modules/ad/AppStoreButton.h"
#include "tests/levels/support/LevelScene.h"

namespace {

using Events = std::vector<std::string>;
const Events COMPLETED{"ge_levelComplete"};
const Events QUIT{"ge_levelQuit"};

class QK006Play : public leveltest::LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        load("QK_006", "level6");
    }

    int frameOf(const std::string& clip) const { return findAs<rt::MovieClip>(clip)->currentFrame(); }
    std::shared_ptr<kit::CameraScreen> photoScreen() const {
        return std::dynamic_pointer_cast<kit::CameraScreen>(
            findWhere([](const rt::DisplayObject& o) { return dynamic_cast<const kit::CameraScreen*>(&o); }));
    }
    // Objects on the stage beside the level's holder: the sparkles of items put on.
    int sparkles() const { return stage->numChildren() - 1; }
    // The tab, then the slide of the bar to its end.
    void openCategory(int k) {
        tap("btn_" + std::to_string(k));
        wait(350);
    }
    // Takes the photo and lets the screen open.
    std::shared_ptr<kit::CameraScreen> takePhoto() {
        tap("SavaBtn");
        auto screen = photoScreen();
        EXPECT_NE(screen, nullptr) << "the photo button opens the photo screen";
        wait(400);
        return screen;
    }
    void close(kit::CameraScreen& screen) { tap(screen.closeButton()); }
    // The colour of the photo at a point of the design stage.
    static std::uint32_t photoColour(const kit::CameraScreen& screen, double x, double y) {
        const auto& picture = *screen.preview()->bitmapData();
        return picture.getPixel32(static_cast<int>(x * picture.width() / 512), static_cast<int>(y * picture.height() / 375)) &
               0xFFFFFF;
    }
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
        if (o.category != 0) openCategory(o.category);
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
    EXPECT_DOUBLE_EQ(bar->x(), -bar->width() - home);
    EXPECT_EQ(frameOf("ListMc"), 3);
    wait(150);
    ASSERT_GT(bar->x(), 0) << "the bar is in sight halfway";
    tap("btn_1");
    EXPECT_EQ(frameOf("ListMc"), 3) << "a tab tapped during the slide does nothing";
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
    wait(2000);
    auto screen = takePhoto();
    EXPECT_EQ(photoColour(*screen, 177, 111), 0xFF4D4Du) << "the red cap";
    EXPECT_EQ(photoColour(*screen, 150, 215), 0xFF5D5Du) << "the red shirt";
    EXPECT_NE(photoColour(*screen, 368, 50), 0xE0557Fu) << "the first tab";
    EXPECT_NE(photoColour(*screen, 44, 30), 0xFFA63Du) << "Home";
    EXPECT_NE(photoColour(*screen, 50, 336), 0x4CC9F0u) << "the photo button";
}

TEST_F(QK006Play, HomeQuitsOnceAndCannotBeReachedThroughThePhotoScreen) {
    auto screen = takePhoto();
    close(*screen);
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

}  // namespace
