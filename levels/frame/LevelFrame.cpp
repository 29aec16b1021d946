/*
 * Runs a level from its first arrival on the stage to its single end report. The arrival listener
 * prepares layout and sound and then calls the subclass's buildScene, which can use the helpers
 * for the Home button and the app-wall button. Home's click and the level's own success both lead
 * to end(), where ended_ lets one report through and Dispose cancels the steps before listeners
 * hear of it.
 */
#include "levels/frame/LevelFrame.h"

#include <stdexcept>

#include "runtime/content/ContentEntry.h"
#include "runtime/content/SymbolLibrary.h"
#include "src/game/GameEvent.h"
#include "src/layout/GameInfo.h"
#include "src/layout/LayoutUtils.h"
#include "src/property/PropertyManager.h"
#include "src/property/core/ButtonProperty.h"
#include "src/property/effect/ExcludeSnapshotProperty.h"

namespace lv {

LevelFrame::LevelFrame(std::string levelID) : LevelBase(std::move(levelID)) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &LevelFrame::onAddedToStage);
}

void LevelFrame::onAddedToStage(rt::Event&) {
    // The scene is built once, whatever later arrivals there are.
    removeEventListener(rt::Event::ADDED_TO_STAGE, this, &LevelFrame::onAddedToStage);
    // The stage is measured before buildScene because setUpHome and placeAppStoreButton compute
    // with its layout values, and the sound keys are registered by then too.
    kit::GameInfo::init(stage(), DESIGN_WIDTH, DESIGN_HEIGHT, false);
    initMusics();
    setBackgroundSound(rt::contentLibrary().createSound(levelID() + MUSIC_SUFFIX));
    buildScene();
}

void LevelFrame::setUpHome(const std::shared_ptr<rt::DisplayObject>& home, bool excludeSnapshot) {
    auto button = std::dynamic_pointer_cast<rt::InteractiveObject>(home);
    if (!button) throw std::invalid_argument("the level's Home button must be a display object that takes pointer input");
    // Calling this again moves the click to the new button; without the detach the old one would
    // still quit the level.
    detachHome();
    home_ = button;
    kit::LayoutUtils::adjustSize(*home_);
    kit::PropertyManager::addProperty(home_, std::make_shared<kit::ButtonProperty>());
    if (excludeSnapshot) kit::PropertyManager::addProperty(home_, std::make_shared<kit::ExcludeSnapshotProperty>());
    home_->addEventListener(rt::MouseEvent::CLICK, this, &LevelFrame::onHomeClick);
}

void LevelFrame::detachHome() {
    // Does nothing before setUpHome; home_ is kept, so home() still returns the button afterwards.
    if (home_) home_->removeEventListener(rt::MouseEvent::CLICK, this, &LevelFrame::onHomeClick);
}

void LevelFrame::onHomeClick(rt::MouseEvent&) { quit(); }

std::shared_ptr<kit::AppStoreButton> LevelFrame::placeAppStoreButton(
    const std::shared_ptr<rt::DisplayObject>& reference) {
    if (!reference) throw std::invalid_argument("the app-wall button is placed from a reference button, got none");
    // A reference 100 wide gives 100 - 20 = 80 stage units. If those make 160 screen pixels and
    // the scale factor is 2, the button is created with 80 points.
    int side = static_cast<int>(reference->width() - reference->width() / 5);
    int pixels = static_cast<int>(kit::LayoutUtils::flashWidthToScreenWidth(side));
    auto button = kit::AppStoreButton::create(static_cast<int>(pixels / kit::GameInfo::dpiScaleFactor()));
    button->setX(reference->localToGlobal({0, 0}).x);
    button->setY(kit::GameInfo::stageOriginalHeight() - button->height());
    return button;
}

void LevelFrame::quit() { end(kit::GameEvent::LEVEL_QUIT); }

void LevelFrame::finish() { end(kit::GameEvent::LEVEL_COMPLETE); }

void LevelFrame::end(const char* type) {
    if (ended_) return;
    // Set first: a Dispose that quits or finishes again must not report twice.
    ended_ = true;
    Dispose();
    dispatchEvent(kit::GameEvent(type));
}

void LevelFrame::Dispose() { steps_.cancelAll(); }

}  // namespace lv
