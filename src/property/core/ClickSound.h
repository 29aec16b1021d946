#pragma once
// The sound of the button kinds: the one given, else the shared click sound; played once from its
// start at full volume, overlapping whatever else sounds.
#include <memory>

#include "runtime/media/Sound.h"

namespace kit {

class ClickSound {
public:
    static std::shared_ptr<rt::Sound> orDefault(std::shared_ptr<rt::Sound> sound);
    static void play(const std::shared_ptr<rt::Sound>& sound);
};

}  // namespace kit
