#pragma once
// The game's well-done popup (the name is spelled so) over the art the configuration names. Its
// art may hold a store button ("box_mc") that opens another app's store page, as the level
// select's box does: the iOS link on iOS, the other one elsewhere. The popup stays open.
#include <memory>
#include <string>

#include "src/game/t/WellDoneBase.h"

namespace kit {

class WellDwon : public WellDoneBase {
public:
    static constexpr const char* STORE_BUTTON = "box_mc";
    static constexpr const char* STORE_TRACKING_KEY = "__Mardo_1";

    static std::shared_ptr<WellDwon> create(std::shared_ptr<rt::Sprite> art, std::string boxLinkIOS,
                                            std::string boxLinkOther);

    // Use create().
    WellDwon(std::shared_ptr<rt::Sprite> art, std::string boxLinkIOS, std::string boxLinkOther);

    // The store link's click handler: opens the device's store page and tracks the tap.
    void onStoreLink(rt::MouseEvent& e);

protected:
    void init() override;

private:
    std::string boxLinkIOS_, boxLinkOther_;
};

}  // namespace kit
