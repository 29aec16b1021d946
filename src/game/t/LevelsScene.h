#pragma once
// The game's level-select screen, on the library symbol "Assets_levelsScene", with a store box
// ("Box_a_mc") that opens another app's store page: the iOS link on iOS, the other one elsewhere.
// The layouts that need art of another shape (a page drawn from its origin, a tall page, several
// pages, centre-origin cards) get a variant of that symbol, so that changing the configured
// layout type alone gives a working screen.
#include <memory>
#include <string>

#include "src/game/t/LevelsSceneBase.h"

namespace kit {

class LevelsScene : public LevelsSceneBase {
public:
    static constexpr const char* SYMBOL = "Assets_levelsScene";
    static constexpr const char* CENTRED_SYMBOL = "Assets_levelsScene_centred";
    static constexpr const char* TOWER_SYMBOL = "Assets_levelsScene_tower";
    static constexpr const char* PAGES_SYMBOL = "Assets_levelsScene_pages";
    static constexpr const char* CARDS_SYMBOL = "Assets_levelsScene_cards";

    // The art for a layout type; SYMBOL for the fixed layout and for a type that is not
    // supported, which the screen then refuses.
    static const char* symbolFor(int layoutType);
    static constexpr const char* STORE_BOX = "Box_a_mc";
    static constexpr const char* STORE_TRACKING_KEY = "__Mardo";

    // Throws the errors of LevelsSceneBase, and std::logic_error when the art has no store box.
    static std::shared_ptr<LevelsScene> create(std::string boxLinkIOS, std::string boxLinkOther);

    // Use create().
    LevelsScene(std::string boxLinkIOS, std::string boxLinkOther);

protected:
    void init() override;

private:
    void onStoreBox(rt::MouseEvent& e);

    std::string boxLinkIOS_, boxLinkOther_;
};

}  // namespace kit
