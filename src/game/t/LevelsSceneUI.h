#pragma once
// The level-select art and its parts: level clips ("level" + optional "_" + digits) among the
// art's children and then among the children of each page "page_1", "page_2", ... up to the
// first missing one, numbered by their digits; the home and mute buttons; the two placeholders
// swapped for live cross-promotion buttons.
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "src/modules/ad/AppStoreButton.h"
#include "src/modules/ad/MiniGame.h"

namespace kit {

class LevelsSceneUI : public rt::Sprite {
public:
    explicit LevelsSceneUI(std::shared_ptr<rt::MovieClip> art) : ui(std::move(art)) {}

    // "关卡元素(level_" + n + ")设置错误!"
    static std::string levelGapMessage(int n);

protected:
    // Adds the art and binds its parts; runs once the screen is shared. Throws std::logic_error
    // naming the lowest missing level number when the numbers have a gap.
    void bindArt();

    std::shared_ptr<rt::MovieClip> ui;
    // Slot n - 1 holds level n.
    std::vector<std::shared_ptr<rt::MovieClip>> levelsUI;
    std::vector<std::shared_ptr<rt::MovieClip>> pagesUI;
    std::shared_ptr<rt::MovieClip> muteMC, homeMC;
    std::shared_ptr<MiniGame> miniGame;
    std::shared_ptr<AppStoreButton> appStore;

private:
    void collectLevels();
    void collectLevelsIn(const rt::DisplayObjectContainer& parent, std::vector<std::shared_ptr<rt::MovieClip>>& found);
};

}  // namespace kit
