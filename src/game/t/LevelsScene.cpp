/*
 * Chooses the library clip that suits the configured layout type, leaves binding and arranging to
 * the base class, and adds a click handler on the store box.
 */
#include "src/game/t/LevelsScene.h"

#include <stdexcept>

#include "src/MainLibrary.h"
#include "src/game/t/GameConfigBase.h"
#include "src/game/t/StoreLink.h"
#include "src/game/t/levelslayout/LayoutTypes.h"

namespace kit {

const char* LevelsScene::symbolFor(int layoutType) {
    switch (layoutType) {
        case LayoutTypes::CENTER: return CENTRED_SYMBOL;
        case LayoutTypes::SKYSCRAPER: return TOWER_SYMBOL;
        case LayoutTypes::MULTIPLE_SCENE: return PAGES_SYMBOL;
        case LayoutTypes::CARD:
        case LayoutTypes::CARD4001:
        case LayoutTypes::CARD4002: return CARDS_SYMBOL;
        // An unsupported type passes here as well; makeLayout() rejects it once the art is bound.
        default: return SYMBOL;
    }
}

LevelsScene::LevelsScene(std::string boxLinkIOS, std::string boxLinkOther)
    : LevelsSceneBase(MainLibrary::library().createMovieClip(symbolFor(GameConfigBase::LEVELS_LAYOUT_TYPE))),
      boxLinkIOS_(std::move(boxLinkIOS)),
      boxLinkOther_(std::move(boxLinkOther)) {}

std::shared_ptr<LevelsScene> LevelsScene::create(std::string boxLinkIOS, std::string boxLinkOther) {
    auto scene = std::make_shared<LevelsScene>(std::move(boxLinkIOS), std::move(boxLinkOther));
    // Runs after construction because build() calls the virtual init(), which from a base
    // constructor would not reach this class's version.
    scene->build();
    return scene;
}

void LevelsScene::init() {
    // The base pass also adjusts the size of the store box, whose name contains "_a_".
    LevelsSceneBase::init();
    auto box = ui->getChildByName(STORE_BOX);
    if (!box)
        throw std::logic_error(std::string(symbolFor(GameConfigBase::LEVELS_LAYOUT_TYPE)) + " has no \"" + STORE_BOX + "\"");
    box->addEventListener(rt::MouseEvent::CLICK, this, &LevelsScene::onStoreBox);
}

void LevelsScene::onStoreBox(rt::MouseEvent&) {
    openStoreLink(boxLinkIOS_, boxLinkOther_, STORE_TRACKING_KEY);
}

}  // namespace kit
