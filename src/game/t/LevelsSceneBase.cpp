/*
 * Builds the level menu once and then keeps it in step with the stored flags. build() binds the
 * art, makes the layout and runs init(), which wraps the clips in items and hands them to the
 * layout; refreshUI() is the part that is repeated afterwards. A tap arrives from a LevelItem
 * without a number, so onLevelSelected() finds the item by the event's sender and passes the event
 * on for the main flow to act on.
 */
#include "src/game/t/LevelsSceneBase.h"

#include <stdexcept>

#include "src/UIAssets.h"
#include "src/api/AdAPI.h"
#include "src/game/SoundControllerButtonProperty.h"
#include "src/game/t/GameBaseEvent.h"
#include "src/game/t/GameConfigBase.h"
#include "src/game/t/Utils.h"
#include "src/game/t/levelslayout/CardLayout.h"
#include "src/game/t/levelslayout/CardLayout4001.h"
#include "src/game/t/levelslayout/CardLayout4002.h"
#include "src/game/t/levelslayout/CenterLayout.h"
#include "src/game/t/levelslayout/FixScreenLayout.h"
#include "src/game/t/levelslayout/LayoutTypes.h"
#include "src/game/t/levelslayout/MultipleScenesLayout.h"
#include "src/game/t/levelslayout/SkyscraperLayout.h"
#include "src/layout/LayoutUtils.h"
#include "src/property/PropertyManager.h"
#include "src/property/core/ButtonProperty.h"

namespace kit {

std::string LevelsSceneBase::unsupportedLayoutMessage(int type) { return "该布局类型不支持:" + std::to_string(type); }

// A new layout type needs a case here and, if its art differs, one in LevelsScene::symbolFor().
std::unique_ptr<ILayout> LevelsSceneBase::makeLayout(int type) {
    switch (type) {
        case LayoutTypes::FIX_SCREEN: return std::make_unique<FixScreenLayout>();
        case LayoutTypes::CENTER: return std::make_unique<CenterLayout>();
        case LayoutTypes::MULTIPLE_SCENE: return std::make_unique<MultipleScenesLayout>();
        case LayoutTypes::CARD: return std::make_unique<CardLayout>();
        case LayoutTypes::CARD4001: return std::make_unique<CardLayout4001>();
        case LayoutTypes::CARD4002: return std::make_unique<CardLayout4002>();
        case LayoutTypes::SKYSCRAPER: return std::make_unique<SkyscraperLayout>();
        default: throw std::logic_error(unsupportedLayoutMessage(type));
    }
}

void LevelsSceneBase::build() {
    bindArt();
    // Must precede init(), whose layoutUI() uses layout_; an unsupported type throws before a
    // level button is made.
    layout_ = makeLayout(GameConfigBase::LEVELS_LAYOUT_TYPE);
    init();
}

void LevelsSceneBase::init() {
    // bindArt() has left no empty slot, so no clip is null and the items stand in level order.
    for (const auto& clip : levelsUI) {
        auto item = std::make_shared<LevelItem>(clip);
        item->addEventListener(GameBaseEvent::LEVEL_SELECTED, this, &LevelsSceneBase::onLevelSelected);
        _levels.push_back(item);
    }
    for (const auto& page : pagesUI) _pages.push_back(std::make_shared<PageItem>(page));
    if (GameConfigBase::SHOW_LEVEL_TIP) makeTip();
    layoutUI();
    if (homeMC) homeMC->addEventListener(rt::MouseEvent::CLICK, this, &LevelsSceneBase::onHome);
}

void LevelsSceneBase::makeTip() {
    tip_ = UIAssets::fingerTapTip();
    // The tip lies over a level button, so it takes no mouse input and lets the tap through.
    tip_->setMouseEnabled(false);
    tip_->setMouseChildren(false);
    tip_->setScaleX(TIP_SCALE);
    tip_->setScaleY(TIP_SCALE);
    LayoutUtils::adjustSize(*tip_);
}

void LevelsSceneBase::layoutUI() {
    Utils::Buttons column;
    if (homeMC) {
        PropertyManager::addProperty(homeMC, std::make_shared<ButtonProperty>());
        column.push_back(homeMC);
    }
    if (muteMC) {
        PropertyManager::addProperty(muteMC, std::make_shared<SoundControllerButtonProperty>());
        column.push_back(muteMC);
    }
    Utils::layoutButtons(column);
    Utils::layoutMiniGameAndAppStore(column, miniGame, appStore);
    layout_->layout(_pages, _levels);
    // Looks at the art's direct children only, not at clips inside a page.
    for (int i = 0; i < ui->numChildren(); ++i) {
        auto child = ui->getChildAt(i);
        if (child->name().find("_a_") != std::string::npos) LayoutUtils::adjustSize(*child);
    }
}

// The items are in level order, so this finds the lowest uncompleted number; null when all are
// completed.
std::shared_ptr<LevelItem> LevelsSceneBase::getFirstUncompletedLevel() const {
    for (const auto& item : _levels)
        if (!item->completed()) return item;
    return nullptr;
}

void LevelsSceneBase::refreshUI() {
    for (const auto& item : _levels) item->refreshUI();
    auto first = getFirstUncompletedLevel();
    if (!first) return;
    if (tip_) placeTip(*first);
    layout_->refreshUI(first);
}

void LevelsSceneBase::placeTip(const LevelItem& item) {
    auto parent = item.ui()->parent();
    if (!parent) return;
    // Bounds in the parent's coordinates give the centre wherever the clip's origin lies: x 100
    // with width 80 puts the tip at 140.
    auto r = item.ui()->getBounds(parent.get());
    tip_->setX(r.x + r.width / 2);
    tip_->setY(r.y + r.height / 2);
    parent->addChild(tip_);
}

void LevelsSceneBase::setCurrentLevelIndex(int n) {
    for (const auto& item : _levels)
        if (item->levelIndex() == n) {
            _currentLevelItem = item;
            return;
        }
}

void LevelsSceneBase::onLevelSelected(rt::Event& e) {
    for (const auto& item : _levels)
        if (item.get() == e.currentTarget()) _currentLevelItem = item;
    // The tip comes back with the next refreshUI() that finds an uncompleted level.
    if (tip_ && tip_->stage() && tip_->parent()) tip_->parent()->removeChild(tip_);
    // The original is still being delivered by the item, so a clone starts a delivery of its own
    // from this screen.
    dispatchEvent(*e.clone());
}

void LevelsSceneBase::onHome(rt::MouseEvent&) {
    AdAPI::showSceneChangeAd();
    dispatchEvent(GameBaseEvent(GameBaseEvent::GO_BACK));
}

}  // namespace kit
