#pragma once
// The game's well-done popup (the name is spelled so) over the art the configuration names.
#include <memory>

#include "src/game/t/WellDoneBase.h"

namespace kit {

class WellDwon : public WellDoneBase {
public:
    static std::shared_ptr<WellDwon> create(std::shared_ptr<rt::Sprite> art) {
        auto popup = std::make_shared<WellDwon>(std::move(art));
        popup->addArt();
        popup->init();
        return popup;
    }

    // Use create().
    explicit WellDwon(std::shared_ptr<rt::Sprite> art) : WellDoneBase(std::move(art)) {}
};

}  // namespace kit
