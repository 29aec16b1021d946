#include "src/property/core/ClickSound.h"

namespace kit {

std::shared_ptr<rt::Sound> ClickSound::orDefault(std::shared_ptr<rt::Sound> sound) { return sound; }

void ClickSound::play(const std::shared_ptr<rt::Sound>& sound) {
    if (sound) sound->play();
}

}  // namespace kit
