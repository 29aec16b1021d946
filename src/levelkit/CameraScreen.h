#pragma once
// The photo step of a level: takes a picture of the stage (without the objects excluded from
// snapshots), hands it to the photo album, shows it framed over the scene with a close button and
// tells the player by a toast whether it was saved. A mini-game button sits in its bottom right
// corner (shown only when the host configures a mini game). Closing shrinks and fades the screen, then
// "CLOSEIMG" goes out on it; the level removes the screen then.
//
//   CameraScreen::setCloseButtonFactory([] { return rt::contentLibrary().create("QK_CloseBtn_006"); });
//   auto screen = CameraScreen::create();   // in the photo button's press handler
//   screen->addEventListener(CameraScreen::CLOSEIMG, this, &Level::onPhotoClosed);
//   addChild(screen);
#include <functional>
#include <memory>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/input/MouseEvent.h"
#include "src/modules/ad/MiniGame.h"

namespace kit {

class CameraScreen : public rt::Sprite {
public:
    using ButtonFactory = std::function<std::shared_ptr<rt::DisplayObject>()>;

    static constexpr const char* CLOSEIMG = "CLOSEIMG";
    static constexpr const char* SAVED_TEXT = "Save Image Successfully";
    static constexpr const char* FAILED_TEXT = "Save Image Failed";
    static constexpr double FRAME_POINTS = 10;
    static constexpr double CORNER = 10;
    // The mini-game button's centre, in points in from the bottom right corner.
    static constexpr double MINI_GAME_RIGHT_POINTS = 30;
    static constexpr double MINI_GAME_BOTTOM_POINTS = 40;
    static constexpr double SHOWN_SCALE = 0.95;
    static constexpr double CLOSED_SCALE = 0.6;
    static constexpr double OPEN_S = 0.3;
    static constexpr double CLOSE_S = 0.3;

    // The level's close button, made for every screen.
    static void setCloseButtonFactory(ButtonFactory factory);
    // Does all the work before the caller adds the screen, so the picture shows the scene without
    // it. Throws std::logic_error without a close button factory, before taking the picture.
    static std::shared_ptr<CameraScreen> create();

    const std::shared_ptr<rt::Bitmap>& preview() const { return preview_; }
    const std::shared_ptr<rt::DisplayObject>& closeButton() const { return closeButton_; }
    const std::shared_ptr<MiniGame>& miniGame() const { return miniGame_; }

    struct Passkey {
    private:
        friend class CameraScreen;
        Passkey() = default;
    };
    explicit CameraScreen(Passkey) {}

private:
    void build(std::shared_ptr<rt::DisplayObject> closeButton);
    void addPreview(std::shared_ptr<rt::Bitmap> snapshot);
    void addCloseButton(std::shared_ptr<rt::DisplayObject> button);
    void addMiniGame();
    void open();
    void onClosePress(rt::MouseEvent& event);

    std::shared_ptr<rt::Bitmap> preview_;
    std::shared_ptr<rt::DisplayObject> closeButton_;
    std::shared_ptr<MiniGame> miniGame_;
};

}  // namespace kit
