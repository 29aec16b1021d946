/*
 * Builds the photo screen in one pass and later plays its exit. create() gets the button from the
 * stored factory before build() touches the stage; build() then takes the snapshot, draws the
 * white frame, stacks preview, close button and mini game in that order, starts the opening tween
 * and shows the toast. A press on the close button starts the shrink, whose completion dispatches
 * CLOSEIMG. The factory is shared by all screens and must be set before create().
 */
#include "src/levelkit/CameraScreen.h"

#include <stdexcept>
#include <utility>

#include "runtime/core/Domain.h"
#include "runtime/core/Event.h"
#include "runtime/tween/Tween.h"
#include "src/api/UtilsAPI.h"
#include "src/layout/GameInfo.h"
#include "src/layout/LayoutUtils.h"
#include "src/property/PropertyManager.h"
#include "src/property/core/ButtonProperty.h"
#include "src/utils/GameUtils.h"

namespace kit {

namespace {

// Bound to the domain of the level that sets the factory: its unload drops the level's code.
struct ScreenState : rt::DomainBound {
    CameraScreen::ButtonFactory closeButton;
    void cancelForUnload() override { closeButton = nullptr; }
};

ScreenState& state() {
    static ScreenState instance;
    return instance;
}

// Across and down have separate conversions, so the same number of points can give different stage
// lengths on the two axes.
double pointsAcross(double points) { return LayoutUtils::screenWidthToFlashWidth(points * GameInfo::dpiScaleFactor()); }
double pointsDown(double points) { return LayoutUtils::screenHeightToFlashHeight(points * GameInfo::dpiScaleFactor()); }

}  // namespace

void CameraScreen::setCloseButtonFactory(ButtonFactory factory) { state().closeButton = std::move(factory); }

std::shared_ptr<CameraScreen> CameraScreen::create() {
    if (!state().closeButton) throw std::logic_error("CameraScreen has no close button: call setCloseButtonFactory first");
    auto button = state().closeButton();
    // Checked before the screen exists, so a factory that yields null leaves no picture taken and
    // nothing saved.
    if (!button) throw std::logic_error("CameraScreen's close button factory made no button");
    auto screen = rt::DisplayObject::adopt(new CameraScreen(Passkey{}));
    screen->build(std::move(button));
    return screen;
}

void CameraScreen::build(std::shared_ptr<rt::DisplayObject> closeButton) {
    auto snapshot = GameUtils::getStageSnapshot();
    // A failed save only changes the toast's text; the screen still opens with the picture.
    bool saved = GameUtils::saveImage(*snapshot);
    double w = GameInfo::stageOriginalWidth(), h = GameInfo::stageOriginalHeight();
    graphics().beginFill(0xFFFFFF);
    graphics().drawRoundRect(0, 0, w, h, CORNER, CORNER);
    graphics().endFill();
    addPreview(std::move(snapshot));
    addCloseButton(std::move(closeButton));
    addMiniGame();
    open();
    UtilsAPI::showInfo(saved ? SAVED_TEXT : FAILED_TEXT);
}

void CameraScreen::addPreview(std::shared_ptr<rt::Bitmap> snapshot) {
    double w = GameInfo::stageOriginalWidth(), h = GameInfo::stageOriginalHeight();
    preview_ = rt::Bitmap::create(snapshot->bitmapData(), true);
    // FRAME_POINTS covers both sides together: with w = 800 and 10 points worth 20 units, the
    // preview is 780 wide and x = 10 leaves 10 on each side.
    preview_->setWidth(w - pointsAcross(FRAME_POINTS));
    preview_->setHeight(h - pointsDown(FRAME_POINTS));
    preview_->setX((w - preview_->width()) / 2);
    preview_->setY((h - preview_->height()) / 2);
    addChild(preview_);
}

void CameraScreen::addCloseButton(std::shared_ptr<rt::DisplayObject> button) {
    closeButton_ = std::move(button);
    closeButton_->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &CameraScreen::onClosePress);
    LayoutUtils::adjustSize(*closeButton_);
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(closeButton_))
        PropertyManager::addProperty(interactive, std::make_shared<ButtonProperty>());
    addChild(closeButton_);
    // Read after adjustSize(), so the offsets use the final size: w = 800 and a button 60 wide
    // give x = 770.
    closeButton_->setX(GameInfo::stageOriginalWidth() - closeButton_->width() / 2);
    closeButton_->setY(closeButton_->height() / 2);
}

// Its bottom offset, too, is converted with the horizontal stretch.
void CameraScreen::addMiniGame() {
    miniGame_ = MiniGame::create();
    miniGame_->setX(width() - pointsAcross(MINI_GAME_RIGHT_POINTS));
    miniGame_->setY(height() - pointsAcross(MINI_GAME_BOTTOM_POINTS));
    addChild(miniGame_);
}

void CameraScreen::open() {
    double w = GameInfo::stageOriginalWidth(), h = GameInfo::stageOriginalHeight();
    // Scaling works from the screen's origin, so x and y move along to keep it centred: with w and
    // width() both 800, x ends at 400 - 380 = 20. The sizes must be read before the tween changes
    // the scale.
    rt::Tween::to(self<CameraScreen>(), OPEN_S,
                  {{"scaleX", SHOWN_SCALE},
                   {"scaleY", SHOWN_SCALE},
                   {"x", w / 2 - width() * SHOWN_SCALE / 2},
                   {"y", h / 2 - height() * SHOWN_SCALE / 2}});
}

void CameraScreen::onClosePress(rt::MouseEvent&) {
    // Removed at once, so a second press during the shrink can't start another tween or send
    // CLOSEIMG twice.
    closeButton_->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &CameraScreen::onClosePress);
    // The completion callback holds the screen weakly; if it is gone by then, no event is sent.
    std::weak_ptr<CameraScreen> weak = self<CameraScreen>();
    rt::Tween::to(self<CameraScreen>(), CLOSE_S, {{"scaleX", CLOSED_SCALE}, {"scaleY", CLOSED_SCALE}, {"alpha", 0.0}},
                  {.onComplete = [weak] {
                      if (auto screen = weak.lock()) screen->dispatchEvent(rt::Event(CLOSEIMG));
                  }});
}

}  // namespace kit
