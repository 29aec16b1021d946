/*
 * Plays a dressing level by taps and waits, and checks the frames of the figure's parts, the
 * sounds, the stacking of the screen, the photo's colours and the reported events. SetUp loads the
 * level again for each test, so none depends on what another did. The photo tests work on the
 * screen that takePhoto returns: closing it must report the level complete, while Home must report
 * it quit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/levelkit/CameraScreen.h"
#include "src/modules/ad/AppStoreButton.h"
#include "tests/levels/support/PhotoLevelScene.h"

namespace {

using Events = std::vector<std::string>;
// Tests compare these with the whole list of reports, so a repeated event fails just as a missing
// one does.
const Events COMPLETED{"ge_levelComplete"};
const Events QUIT{"ge_levelQuit"};

class QK012Play : public leveltest::PhotoLevelScene {
protected:
    void SetUp() override {
        PhotoLevelScene::SetUp();
        load("QK_011", "level8");
    }

    std::shared_ptr<kit::AppStoreButton> appWallButton() const {
        return std::dynamic_pointer_cast<kit::AppStoreButton>(
            findWhere([](const rt::DisplayObject& o) { return dynamic_cast<const kit::AppStoreButton*>(&o); }));
    }
};

TEST_F(QK012Play, EachItemGoesOnThePartOfItsRowAndAPhotoCompletesTheLevelOnce) {
    // The letter chooses the part and the digit its frame: b5 puts obj_2 on frame 5. Both a1 and
    // a2 go to obj_1, so the later tap must replace the earlier.
    const struct {
        const char* item;
        const char* part;
        int frame;
    } taps[] = {{"c4", "obj_3", 4}, {"a1", "obj_1", 1}, {"a2", "obj_1", 2}, {"b5", "obj_2", 5}, {"d3", "obj_4", 3}};
    for (const auto& t : taps) {
        SCOPED_TRACE(t.item);
        int flashes = plays("QK012_sound_flash_fx");
        tap(t.item);
        EXPECT_EQ(frameOf(t.part), t.frame);
        EXPECT_EQ(plays("QK012_sound_flash_fx"), flashes + 1);
        wait(1000);
    }
    EXPECT_EQ(frameOf("obj_1"), 2) << "a1 then a2 leaves the second hat on";
    render("levels_qk012_dressed");

    auto screen = takePhoto();
    EXPECT_EQ(plays("SoundAssets_SnapshotSound_C"), 1);
    EXPECT_EQ(level()->getChildIndex(*screen), level()->numChildren() - 1) << "over everything";
    render("levels_qk012_photo");
    tap(screen->closeButton());
    // The second tap comes before any time has passed, while the first is still closing the
    // screen.
    tap(screen->closeButton());
    wait(400);
    EXPECT_EQ(reported(), COMPLETED);
    EXPECT_EQ(screen->parent(), nullptr);
    wait(2000);
    EXPECT_EQ(reported(), COMPLETED);
}

TEST_F(QK012Play, TheAppWallButtonStandsUnderThePhotoButtonAboveTheScene) {
    auto button = appWallButton();
    ASSERT_NE(button, nullptr);
    auto photo = find("SavaBtn");
    EXPECT_EQ(button->parent(), level());
    // Indexes compare only children of one parent, so the holder of myShow is looked up, not
    // myShow itself.
    EXPECT_GT(level()->getChildIndex(*button), level()->getChildIndex(*find("myShow")->parent()));
    EXPECT_DOUBLE_EQ(button->x(), photo->localToGlobal({0, 0}).x);
    EXPECT_DOUBLE_EQ(button->y(), 375 - button->height());
}

// The points lie on the blue party hat, on the grid's shirt card b1 and on the three buttons.
TEST_F(QK012Play, ThePhotoShowsTheFigureAndTheGridWithoutTheButtons) {
    auto screen = takePhoto();
    EXPECT_EQ(photoColour(*screen, 132, 80), 0x4CC9F0u) << "the party hat";
    EXPECT_EQ(photoColour(*screen, 254, 140), 0xFF5D5Du) << "the shirt on b1";
    EXPECT_NE(photoColour(*screen, 44, 30), 0xFFA63Du) << "Home";
    EXPECT_NE(photoColour(*screen, 54, 262), 0x4CC9F0u) << "the photo button";
}

TEST_F(QK012Play, HomeTappedTwiceQuitsOnce) {
    tap("HomeBtn");
    tap("HomeBtn");
    wait(1000);
    EXPECT_EQ(reported(), QUIT);
}

TEST_F(QK012Play, ThePhotoButtonTappedAgainWhileThePhotoScreenClosesTakesNoSecondPhoto) {
    expectOnePhotoWhenTappedAgainDuringTheClose();
}

}  // namespace
