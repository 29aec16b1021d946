/*
 * Runs the well-done popup from show() to the one tap that ends it. The popup appears and
 * disappears by adding and removing a popup property under a fixed id. A tap closes the popup
 * first and then goes to the main object for home, or as an event to the current level's content
 * for replay and next.
 */
#include "src/game/t/WellDoneBase.h"

#include "src/game/GameEvent.h"
#include "src/game/MainBase.h"
#include "src/game/t/GameConfigBase_internal.h"
#include "src/property/PropertyManager.h"
#include "src/property/core/ButtonProperty.h"
#include "src/property/utils/PopupProperty.h"

namespace kit {

void WellDoneBase::init() {
    for (const auto& button : {homeMC, replayMC, nextMC, closeMC}) {
        if (!button) continue;
        PropertyManager::addProperty(button, std::make_shared<ButtonProperty>());
        button->addEventListener(rt::MouseEvent::CLICK, this, &WellDoneBase::onButton);
    }
}

void WellDoneBase::show() {
    auto self = std::static_pointer_cast<rt::InteractiveObject>(shared_from_this());
    PropertyManager::addProperty(self, std::make_shared<PopupProperty>(false, nullptr, POPUP_SCALE), PROPERTY_ID);
    if (nextMC) {
        // Worked out at each show, as the current level may have changed; without a main object
        // the button stays enabled.
        auto main = GameConfigBase_internal::gameMain();
        setNextEnabled(!(main && main->isLastLevel()));
    }
    shown_ = true;
    takesTaps_ = true;
}

// Does nothing unless the popup is shown, so a repeated call is harmless.
void WellDoneBase::close() {
    if (!shown_) return;
    shown_ = false;
    PropertyManager::removeProperty(std::string(PROPERTY_ID));
}

// The caller must have checked that nextMC exists.
void WellDoneBase::setNextEnabled(bool enabled) {
    nextMC->setMouseEnabled(enabled);
    nextMC->setMouseChildren(enabled);
    nextMC->setAlpha(enabled ? 1 : DISABLED_ALPHA);
}

void WellDoneBase::onButton(rt::MouseEvent& e) {
    if (!takesTaps_) return;
    takesTaps_ = false;
    auto* target = e.currentTarget();
    // Closing comes before the branches, which is why the close button needs none of its own.
    close();
    if (homeMC && target == homeMC.get()) {
        if (auto main = GameConfigBase_internal::gameMain()) main->exitLevel();
    } else if (replayMC && target == replayMC.get()) {
        sendToLevel(GameEvent::LEVEL_RESET);
    } else if (nextMC && target == nextMC.get()) {
        sendToLevel(GameEvent::NEXT_LEVEL);
    }
}

void WellDoneBase::sendToLevel(const char* type) {
    auto main = GameConfigBase_internal::gameMain();
    auto level = main ? main->currentLevel() : nullptr;
    // The event is dropped when there is no main object, level or content.
    if (auto content = level ? level->content() : nullptr) content->dispatchEvent(GameEvent(type));
}

}  // namespace kit
