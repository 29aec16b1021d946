/*
 * Looks up the popup's buttons during construction; a child that is missing or not a movie clip
 * leaves a null pointer, which users must check.
 */
#include "src/game/t/WellDoneUI.h"

namespace kit {

namespace {

std::shared_ptr<rt::MovieClip> button(const rt::Sprite& art, const char* name) {
    return std::dynamic_pointer_cast<rt::MovieClip>(art.getChildByName(name));
}

}  // namespace

// The art must not be null, because it is searched right here.
WellDoneUI::WellDoneUI(std::shared_ptr<rt::Sprite> art) : ui(std::move(art)) {
    replayMC = button(*ui, "replay_mc");
    homeMC = button(*ui, "home_mc");
    nextMC = button(*ui, "next_mc");
    closeMC = button(*ui, "close_mc");
}

}  // namespace kit
