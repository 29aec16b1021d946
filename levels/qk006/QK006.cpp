/*
 * Runs the dress-up level from clicks once the scene is built. A tab click slides the bar in,
 * moves the item list to that category's frame and binds its buttons again; an item click dresses
 * the figure part of the category held in link. Tabs and items meet only through link, so it must
 * match the frame the list shows.
 */
#include "levels/qk006/QK006.h"

#include <string>

#include "levels/dressup/PhotoButton.h"
#include "levels/dressup/Wardrobe.h"
#include "levels/frame/ScenePart.h"
#include "levels/qk006/QK006Musics.h"
#include "runtime/content/ContentEntry.h"
#include "runtime/content/SymbolLibrary.h"
#include "runtime/tween/Tween.h"
#include "src/layout/LayoutUtils.h"
#include "src/property/PropertyManager.h"
#include "src/property/core/ButtonProperty.h"
#include "src/property/effect/ExcludeSnapshotProperty.h"

namespace lv {

namespace {

constexpr int CATEGORIES = 4;
constexpr const char* TAB_PREFIX = "btn_";

}  // namespace

QK006::QK006() : LevelFrame("QK006") {}

void QK006::initMusics() { QK006Musics::instance().initMusics(); }

void QK006::buildScene() {
    levelAnimation = rt::contentLibrary().createMovieClip("QK_Animation_006");
    addChild(levelAnimation);
    bar_ = part(*levelAnimation, "BtnMc");
    list_ = part<rt::MovieClip>(*bar_, "ListMc");
    figure_ = part(*levelAnimation, "ShowBaby");
    // The resting x of the bar, kept for working out the start of each slide.
    BtnMcX = bar_->x();
    for (int k = 0; k < CATEGORIES; ++k) setUpTab(part<rt::InteractiveObject>(*bar_, TAB_PREFIX + std::to_string(k)));
    kit::PropertyManager::addProperty(bar_, std::make_shared<kit::ExcludeSnapshotProperty>());
    setUpHome(levelAnimation->getChildByName("HomeBtn"), true);
    SavaBtn = levelAnimation->getChildByName("SavaBtn");
    setUpPhotoButton(*this, SavaBtn);
    bindItems();
}

void QK006::setUpTab(const std::shared_ptr<rt::InteractiveObject>& button) {
    button->addEventListener(rt::MouseEvent::CLICK, this, &QK006::onTabClick);
    kit::LayoutUtils::adjustSize(*button);
    kit::PropertyManager::addProperty(button, std::make_shared<kit::ButtonProperty>());
}

void QK006::bindItems() {
    for (int i = 0; i < list_->numChildren(); ++i)
        itemButton(list_->getChildAt(i))->addEventListener(rt::MouseEvent::CLICK, this, &QK006::onItemClick);
}

void QK006::onTabClick(rt::MouseEvent& e) {
    auto* tab = dynamic_cast<rt::DisplayObject*>(e.currentTarget());
    // The digits after the prefix are the category: "btn_2" gives 2, which shows list frame 3 and
    // later dresses part "LV2". A name without a number there would make std::stoi throw.
    int k = std::stoi(tab->name().substr(std::string(TAB_PREFIX).size()));
    // link starts at 0, so a click on the first tab before any other does nothing.
    if (k == link) return;
    slideBarIn();
    list_->gotoAndStop(k + 1);
    // Must follow the frame change, so that the listeners go on the buttons of the new frame.
    bindItems();
    link = k;
}

// The bar takes no taps while it slides, so a tab cannot start a second slide.
void QK006::slideBarIn() {
    bar_->setMouseEnabled(false);
    bar_->setMouseChildren(false);
    // The slide's target. It is the resting place because no other slide can be running here; read
    // in mid-slide it would leave the bar short.
    double x = bar_->x();
    // A bar 400 wide resting at 10 starts at -410.
    bar_->setX(-bar_->width() - BtnMcX);
    // The callback holds the bar weakly, so a slide still pending does not keep it alive.
    std::weak_ptr<rt::DisplayObjectContainer> weak = bar_;
    rt::Tween::to(bar_, SLIDE_S, {{"x", x}}, {.onComplete = untilEnd([weak] {
                      auto bar = weak.lock();
                      if (!bar) return;
                      rt::Tween::killTweensOf(bar.get());
                      bar->setMouseEnabled(true);
                      bar->setMouseChildren(true);
                  })});
}

void QK006::onItemClick(rt::MouseEvent& e) {
    putOn(part<rt::MovieClip>(*figure_, "LV" + std::to_string(link)), itemNumber(e), QK006Musics::FX_FLASHOK);
}

}  // namespace lv

std::shared_ptr<rt::DisplayObject> rt::createContentRoot() { return std::make_shared<lv::QK006>(); }
