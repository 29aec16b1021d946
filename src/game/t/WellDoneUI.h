#pragma once
// The well-done popup's art and its four optional buttons, found by instance name among the
// art's direct children.
#include <memory>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace kit {

class WellDoneUI : public rt::Sprite {
public:
    // Finds the buttons; the art is added by addArt(), once the popup is shared.
    explicit WellDoneUI(std::shared_ptr<rt::Sprite> art);

protected:
    void addArt() { addChild(ui); }

    std::shared_ptr<rt::Sprite> ui;
    std::shared_ptr<rt::MovieClip> replayMC, homeMC, nextMC, closeMC;
};

}  // namespace kit
