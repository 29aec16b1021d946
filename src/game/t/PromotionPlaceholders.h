#pragma once
// The spots the screens' art marks for the cross-promotion buttons ("miniGame_mc",
// "appStore_mc"): each is taken out and a live button is put at its position, at the end of the
// art's children. The placeholder's own size and scale are not used.
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"
#include "src/modules/ad/AppStoreButton.h"
#include "src/modules/ad/MiniGame.h"

namespace kit {

class PromotionPlaceholders {
public:
    PromotionPlaceholders() = delete;

    // None when the art has no such placeholder.
    static std::shared_ptr<MiniGame> replaceMiniGame(rt::DisplayObjectContainer& art);
    static std::shared_ptr<AppStoreButton> replaceAppStore(rt::DisplayObjectContainer& art);
};

}  // namespace kit
