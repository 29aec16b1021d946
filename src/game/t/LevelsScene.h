#pragma once
// The game's level-select screen, on the library symbol "Assets_levelsScene", with a store box
// ("Box_a_mc") that opens another app's store page: the iOS link on iOS, the other one elsewhere.
#include <memory>
#include <string>

#include "src/game/t/LevelsSceneBase.h"

namespace kit {

class LevelsScene : public LevelsSceneBase {
public:
    static constexpr const char* SYMBOL = "Assets_levelsScene";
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
