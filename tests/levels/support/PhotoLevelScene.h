#pragma once
// A level that ends with a photo: its photo screen, taken and opened, and the colours of the
// picture it shows.
//
//   class QK006Play : public leveltest::PhotoLevelScene {};
//   auto screen = takePhoto();
//   EXPECT_EQ(photoColour(*screen, 177, 111), 0xFF4D4Du);
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "src/levelkit/CameraScreen.h"
#include "tests/levels/support/LevelScene.h"

namespace leveltest {

class PhotoLevelScene : public LevelScene {
protected:
    int frameOf(const std::string& clip) const { return findAs<rt::MovieClip>(clip)->currentFrame(); }
    std::shared_ptr<kit::CameraScreen> photoScreen() const {
        return std::dynamic_pointer_cast<kit::CameraScreen>(
            findWhere([](const rt::DisplayObject& o) { return dynamic_cast<const kit::CameraScreen*>(&o); }));
    }
    // Taps the photo button "SavaBtn" and lets the screen open.
    std::shared_ptr<kit::CameraScreen> takePhoto() {
        tap("SavaBtn");
        auto screen = photoScreen();
        EXPECT_NE(screen, nullptr) << "the photo button opens the photo screen";
        wait(400);
        return screen;
    }
    // How many toasts the level asked the host for.
    int toasts() const {
        int n = 0;
        for (const auto& m : host.received) n += m.name == "LUMIVO_SHOW_INFO";
        return n;
    }
    // While the photo screen shrinks away, the photo button shows again beneath it: a child taps it
    // again and again. One photo was asked for, so one photo is what the level makes and ends with.
    void expectOnePhotoWhenTappedAgainDuringTheClose() {
        auto screen = takePhoto();
        tap(screen->closeButton());
        for (int moment = 0; moment < 3; ++moment) {
            wait(90);
            tap("SavaBtn");
        }
        wait(1000);
        EXPECT_EQ(plays("SoundAssets_SnapshotSound_C"), 1) << "one shutter";
        EXPECT_EQ(toasts(), 1) << "one album save told";
        EXPECT_FALSE(photoScreen()) << "no second photo screen";
        EXPECT_EQ(reported(), std::vector<std::string>{"ge_levelComplete"});
    }
    // The colour (0xRRGGBB) of the picture at a point of the design stage.
    static std::uint32_t photoColour(const kit::CameraScreen& screen, double x, double y) {
        const auto& picture = *screen.preview()->bitmapData();
        int px = static_cast<int>(x * picture.width() / 512), py = static_cast<int>(y * picture.height() / 375);
        return picture.getPixel32(px, py) & 0xFFFFFF;
    }
};

}  // namespace leveltest
