#include "levels/dressup/PhotoButton.h"

#include <stdexcept>

#include "runtime/content/ContentEntry.h"
#include "runtime/content/SymbolLibrary.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "src/SoundAssets.h"
#include "src/layout/LayoutUtils.h"
#include "src/levelkit/CameraScreen.h"
#include "src/property/PropertyManager.h"
#include "src/property/core/ButtonProperty.h"
#include "src/property/effect/ExcludeSnapshotProperty.h"

namespace lv {

namespace {

constexpr const char* CLOSE_BUTTON = "QK_CloseBtn_006";

// Every photo ends the level, so the button takes no second press, not even while the photo
// screen shrinks away and shows it again: one tap, one screen, one album save.
void takeNoMorePresses(rt::InteractiveObject& button) {
    button.setMouseEnabled(false);
    if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&button)) container->setMouseChildren(false);
}

void takePhoto(LevelFrame& level, rt::InteractiveObject& button) {
    if (level.ended()) return;
    takeNoMorePresses(button);
    // Made before it is added: the picture shows the level without it.
    auto screen = kit::CameraScreen::create();
    level.addChild(screen);
    std::weak_ptr<kit::CameraScreen> weak = screen;
    screen->addEventListener(kit::CameraScreen::CLOSEIMG, &level, [&level, weak](rt::Event&) {
        if (auto closed = weak.lock()) level.removeChild(closed);
        level.finish();
    });
}

}  // namespace

void setUpPhotoButton(LevelFrame& level, const std::shared_ptr<rt::DisplayObject>& button) {
    auto photo = std::dynamic_pointer_cast<rt::InteractiveObject>(button);
    if (!photo) throw std::invalid_argument("the photo button must be a display object that takes pointer input");
    kit::CameraScreen::setCloseButtonFactory([] { return rt::contentLibrary().create(CLOSE_BUTTON); });
    kit::PropertyManager::addProperty(photo, std::make_shared<kit::ButtonProperty>(kit::SoundAssets::snapshotSound()));
    kit::PropertyManager::addProperty(photo, std::make_shared<kit::ExcludeSnapshotProperty>());
    kit::LayoutUtils::adjustSize(*photo);
    std::weak_ptr<rt::InteractiveObject> weak = photo;
    photo->addEventListener(rt::MouseEvent::CLICK, &level, [&level, weak](rt::Event&) {
        if (auto button = weak.lock()) takePhoto(level, *button);
    });
}

}  // namespace lv
