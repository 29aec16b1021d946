/*
 * Swaps a named placeholder in a screen's art for a newly created button through one template; the
 * two entry points supply the button type, the child name and a device-dependent icon size.
 */
#include "src/game/t/PromotionPlaceholders.h"

#include "src/layout/GameInfo.h"

namespace kit {

namespace {

template <class Button>
std::shared_ptr<Button> replace(rt::DisplayObjectContainer& art, const char* name, int iconSize) {
    auto placeholder = art.getChildByName(name);
    if (!placeholder) return nullptr;
    // The local pointer keeps the placeholder alive after its removal, so its position can still
    // be read.
    art.removeChild(placeholder);
    auto button = Button::create(iconSize);
    button->setX(placeholder->x());
    button->setY(placeholder->y());
    art.addChild(button);
    return button;
}

}  // namespace

std::shared_ptr<MiniGame> PromotionPlaceholders::replaceMiniGame(rt::DisplayObjectContainer& art) {
    return replace<MiniGame>(art, "miniGame_mc", GameInfo::isPad() ? 65 : 50);
}

std::shared_ptr<AppStoreButton> PromotionPlaceholders::replaceAppStore(rt::DisplayObjectContainer& art) {
    // 45 x 1.3 on pads, cut to an integer.
    return replace<AppStoreButton>(art, "appStore_mc", GameInfo::isPad() ? 58 : 45);
}

}  // namespace kit
