/*
 * Finds the parts of the art by name and keeps them for the screen built on top. Level clips are
 * first gathered into one loose list, then put into slots by number, and an empty slot stops the
 * set-up.
 */
#include "src/game/t/LevelsSceneUI.h"

#include <regex>
#include <stdexcept>

#include "src/game/t/LevelItem.h"
#include "src/game/t/PromotionPlaceholders.h"

namespace kit {

std::string LevelsSceneUI::levelGapMessage(int n) { return "关卡元素(level_" + std::to_string(n) + ")设置错误!"; }

void LevelsSceneUI::bindArt() {
    addChild(ui);
    collectLevels();
    // Either button may be missing; its pointer is then null and the screen does without it.
    muteMC = std::dynamic_pointer_cast<rt::MovieClip>(ui->getChildByName("mute_mc"));
    homeMC = std::dynamic_pointer_cast<rt::MovieClip>(ui->getChildByName("home_mc"));
    miniGame = PromotionPlaceholders::replaceMiniGame(*ui);
    appStore = PromotionPlaceholders::replaceAppStore(*ui);
}

void LevelsSceneUI::collectLevelsIn(const rt::DisplayObjectContainer& parent,
                                    std::vector<std::shared_ptr<rt::MovieClip>>& found) {
    // The whole name must match: "level3" and "level_12" do, "level_3_bg" does not.
    static const std::regex pattern("level_?[0-9]+");
    for (int i = 0; i < parent.numChildren(); ++i) {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(parent.getChildAt(i));
        if (clip && std::regex_match(clip->name(), pattern)) found.push_back(clip);
    }
}

// A later clip with a number already taken replaces the earlier one, which stays plain art.
void LevelsSceneUI::collectLevels() {
    std::vector<std::shared_ptr<rt::MovieClip>> found;
    collectLevelsIn(*ui, found);
    for (int k = 1;; ++k) {
        auto page = std::dynamic_pointer_cast<rt::MovieClip>(ui->getChildByName("page_" + std::to_string(k)));
        if (!page) break;
        pagesUI.push_back(page);
        collectLevelsIn(*page, found);
    }
    for (const auto& clip : found) {
        int n = LevelItem::numberAtEnd(clip->name());
        // Number 0, as in "level_0", has no slot.
        if (n < 1) continue;
        // The list grows to the highest number, so level_1 and level_3 alone leave the second slot
        // empty and the error names level 2.
        if (levelsUI.size() < static_cast<std::size_t>(n)) levelsUI.resize(n);
        levelsUI[n - 1] = clip;
    }
    for (std::size_t i = 0; i < levelsUI.size(); ++i)
        if (!levelsUI[i]) throw std::logic_error(levelGapMessage(static_cast<int>(i) + 1));
}

}  // namespace kit
