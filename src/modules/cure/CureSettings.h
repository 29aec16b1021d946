#pragma once
// The five settings of the care mechanic. The module carries them; its spots and tools read them
// through the module whenever they need them, so a change counts from the next use on.
#include <functional>
#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/media/Sound.h"

namespace kit {

struct CureSettings {
    using PictureClass = std::function<std::shared_ptr<rt::DisplayObject>()>;

    // Takes the shared sounds, so it is made when the module is.
    CureSettings();

    bool showTip = true;
    bool showCleanedEffect = true;
    // A fresh picture for every tool tip, at full opacity.
    PictureClass tipClass;
    // None plays nothing.
    std::shared_ptr<rt::Sound> cureItemCleanedSound;
    std::shared_ptr<rt::Sound> toolItemClickSound;
};

}  // namespace kit
