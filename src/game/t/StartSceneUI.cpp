/*
 * Attaches the art and binds its parts by name, then swaps the promotion placeholders. A missing
 * child leaves its pointer null, and so does one that is not a movie clip where that type is
 * required.
 */
#include "src/game/t/StartSceneUI.h"

#include "src/game/t/PromotionPlaceholders.h"

namespace kit {

void StartSceneUI::bindArt() {
    addChild(ui);
    renMC = ui->getChildByName("ren_mc");
    titleMC = ui->getChildByName("title_mc");
    startMC = std::dynamic_pointer_cast<rt::MovieClip>(ui->getChildByName("start_mc"));
    muteMC = std::dynamic_pointer_cast<rt::MovieClip>(ui->getChildByName("mute_mc"));
    rateMeMC = std::dynamic_pointer_cast<rt::MovieClip>(ui->getChildByName("rateMe_mc"));
    miniGame = PromotionPlaceholders::replaceMiniGame(*ui);
    appStore = PromotionPlaceholders::replaceAppStore(*ui);
}

}  // namespace kit
