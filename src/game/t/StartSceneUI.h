#pragma once
// The title screen's art and its parts, found by instance name among the art's direct children;
// the two placeholders are swapped for live cross-promotion buttons.
#include <memory>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "src/modules/ad/AppStoreButton.h"
#include "src/modules/ad/MiniGame.h"

namespace kit {

class StartSceneUI : public rt::Sprite {
public:
    explicit StartSceneUI(std::shared_ptr<rt::MovieClip> art) : ui(std::move(art)) {}

protected:
    // Adds the art and binds its parts; runs once the screen is shared.
    void bindArt();

    std::shared_ptr<rt::MovieClip> ui;
    std::shared_ptr<rt::DisplayObject> renMC, titleMC;
    std::shared_ptr<rt::MovieClip> startMC, muteMC, rateMeMC;
    std::shared_ptr<MiniGame> miniGame;
    std::shared_ptr<AppStoreButton> appStore;
};

}  // namespace kit
