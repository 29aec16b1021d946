/*
 * Mirrors the current order of DrinkJuiceMenu in clip frames. setBubble reads the order at the
 * moment of the call, so it must be called again after a new draw.
 */
#include "Bubble.h"

#include <string>

#include "DrinkJuiceMenu.h"
#include "JuiceParts.h"
#include "levels/frame/ScenePart.h"
#include "runtime/content/ContentEntry.h"
#include "runtime/content/SymbolLibrary.h"

namespace juice {

std::shared_ptr<Bubble> Bubble::create() {
    auto bubble = std::make_shared<Bubble>();
    // The clips are found here and not in the constructor, so a bubble made without create() has
    // none to show.
    bubble->build();
    return bubble;
}

void Bubble::build() {
    setMouseEnabled(false);
    setMouseChildren(false);
    auto menu = rt::contentLibrary().createSprite(SYMBOL);
    addChild(menu);
    bg_ = lv::part<rt::MovieClip>(*menu, "bg");
    auto burden = lv::part<rt::DisplayObjectContainer>(*menu, "burden");
    fruit_ = lv::part<rt::MovieClip>(*burden, "fruit");
    withIce_ = lv::part<rt::DisplayObject>(*burden, "withIce");
    for (int k = 0; k < TICKS; ++k) sure_[k] = lv::part<rt::MovieClip>(*menu, "sure_" + std::to_string(k + 1));
}

void Bubble::setBubble() {
    const auto& order = DrinkJuiceMenu::getInstance();
    for (const auto& tick : sure_) tick->gotoAndStop(1);
    // The fruit number is used directly as the frame number.
    fruit_->gotoAndStop(order.fruitNum());
    bg_->gotoAndStop(order.isWithIce() ? 1 : 2);
    withIce_->setVisible(order.isWithIce());
}

void Bubble::setSureOK(int k) {
    // Ticks count from 1 and the array from 0: k 3 plays sure_[2]. Other values are ignored. Frame
    // 1 is the empty tick, so play starts at 2.
    if (k >= 1 && k <= TICKS) sure_[k - 1]->gotoAndPlay(2);
}

}  // namespace juice
