/*
 * Adds an optional store button to the well-done popup. create() attaches the art and runs init()
 * only after construction, when a shared_ptr owns the popup and the virtual call reaches this
 * class's version.
 */
#include "src/game/t/WellDwon.h"

#include "src/game/t/StoreLink.h"
#include "src/property/PropertyManager.h"
#include "src/property/core/ButtonProperty.h"

namespace kit {

std::shared_ptr<WellDwon> WellDwon::create(std::shared_ptr<rt::Sprite> art, std::string boxLinkIOS,
                                           std::string boxLinkOther) {
    auto popup = std::make_shared<WellDwon>(std::move(art), std::move(boxLinkIOS), std::move(boxLinkOther));
    popup->addArt();
    popup->init();
    return popup;
}

WellDwon::WellDwon(std::shared_ptr<rt::Sprite> art, std::string boxLinkIOS, std::string boxLinkOther)
    : WellDoneBase(std::move(art)), boxLinkIOS_(std::move(boxLinkIOS)), boxLinkOther_(std::move(boxLinkOther)) {}

void WellDwon::init() {
    WellDoneBase::init();
    auto box = std::dynamic_pointer_cast<rt::InteractiveObject>(ui->getChildByName(STORE_BUTTON));
    if (!box) return;
    PropertyManager::addProperty(box, std::make_shared<ButtonProperty>());
    // The box has its own handler instead of onButton(), so a tap on it does not use up the single
    // tap that the other buttons share.
    box->addEventListener(rt::MouseEvent::CLICK, this, &WellDwon::onStoreLink);
}

void WellDwon::onStoreLink(rt::MouseEvent&) { openStoreLink(boxLinkIOS_, boxLinkOther_, STORE_TRACKING_KEY); }

}  // namespace kit
