#pragma once
// The one background music of the game. Every module on the stage has its music on one stack;
// the top plays, looping, and when it leaves the music below starts again from its beginning.
// The stack also holds the game's music volume, which the mute buttons set to 0 or 1.
//
// Pushing and popping are the module classes' business (GameBackgroundSoundManager_internal.h).
#include <memory>

namespace rt {
class Sound;
class SoundChannel;
}  // namespace rt

namespace kit {

class GameBackgroundSoundManager {
public:
    GameBackgroundSoundManager() = delete;

    static double volume();
    // Applies at once to the music that plays. Throws std::invalid_argument outside 0..1.
    static void setVolume(double volume);
    // The channel of the music that plays now, or none.
    static std::shared_ptr<rt::SoundChannel> getCurrentBackgroundSound();

private:
    friend class GameBackgroundSoundManager_internal;

    // Stops every sound of the program and starts `sound` from its beginning. Throws
    // std::invalid_argument for a none sound or a volume outside 0..1, and then changes nothing.
    static std::shared_ptr<rt::SoundChannel> pushSound(std::shared_ptr<rt::Sound> sound, double volume = 1);
    // Takes the topmost entry of `sound` out; the music below restarts only when it was the top.
    static void popSound(const std::shared_ptr<rt::Sound>& sound);
    static void reset();

    static void startTop();
    struct State;
    static State& state();
};

}  // namespace kit
