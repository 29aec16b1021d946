#pragma once
// The app-wall button: icons of up to five apps of the host's app wall, one after the other in a
// rounded frame, and a tap that opens the app wall.
//
//   auto button = AppStoreButton::create(45);
//   art->addChild(button);   // set up on the next frame; icons turn every 4 s while on the stage
//
// The host is asked for its list every second until it gives one. Everything the button runs (the
// poll, the turn of the icons, their downloads and fades) belongs to the button and ends with it,
// so a level may drop it at any time, on the stage or off it.
#include <memory>
#include <vector>

#include "runtime/core/Event.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/system/PictureLoader.h"
#include "src/modules/ad/PromotionSquare.h"

namespace kit {

class AppStoreButton : public PromotionSquare {
public:
    static constexpr int MAX_ICONS = 5;
    static constexpr double POLL_MS = 1000;
    static constexpr double ROTATION_MS = 4000;
    static constexpr double FADE_SECONDS = 0.3;
    static constexpr double FRAME_SIDE = 42;
    static constexpr double FRAME_CORNER = 15;
    static constexpr const char* TRACK_INIT = "uappwall_init";
    static constexpr const char* TRACK_CLICK = "uappwall_click";

    static std::shared_ptr<AppStoreButton> create(int iconSize = 0);
    // Use create(): the button must be shared before it can be kept out of snapshots.
    explicit AppStoreButton(int iconSize = 0);

    // The icons in list order (empty pictures until they arrive), and the one shown now.
    const std::vector<std::shared_ptr<rt::Bitmap>>& icons() const { return icons_; }
    std::shared_ptr<rt::Bitmap> currentIcon() const { return currentIcon_; }
    bool polling() const { return pollTimer_ != nullptr; }
    bool rotating() const { return rotationTimer_ != nullptr; }

protected:
    // Runs once, on the frame after the first addition to the stage.
    virtual void init();
    void layout() override;

private:
    struct Icon;

    void onAddedToStage(rt::Event& e);
    void onRemovedFromStage(rt::Event& e);
    void onPoll(rt::Event& e);
    void onRotate(rt::Event& e);
    void onClick(rt::MouseEvent& e);
    void drawFrame();
    void loadIcons(const rt::ValueList& apps);
    void onIconLoaded(rt::Event& e);
    void startRotation();
    void showNext();
    void fadeOutCurrent();

    bool initialized_ = false;
    std::shared_ptr<rt::Shape> frame_;
    std::unique_ptr<rt::Timer> pollTimer_;
    std::unique_ptr<rt::Timer> rotationTimer_;
    std::vector<std::unique_ptr<rt::PictureLoader>> loaders_;
    std::vector<std::shared_ptr<rt::Bitmap>> icons_;
    std::shared_ptr<rt::Bitmap> currentIcon_;
    std::size_t currentIndex_ = 0;
};

}  // namespace kit
