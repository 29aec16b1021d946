#pragma once
// The program's sound output: the backend that is heard, the channels that play, and the global
// stop. Until a device is opened the output is silent (a RecordingSoundBackend without a log);
// tests install a RecordingSoundBackend of their own to read what was heard.
#include <cstddef>
#include <map>
#include <memory>

#include "runtime/media/SoundBackend.h"

namespace rt {

class SoundChannel;

class SoundMixer {
public:
    // Stops every channel of the program, sound effects and musics alike, without "soundComplete".
    static void stopAll();

    // Opens the audio device through SDL_mixer. When none can be opened the program goes on
    // silently on a recording backend, and the answer is false.
    static bool openDevice();
    // Channels that play now are stopped first.
    static void useBackend(std::shared_ptr<SoundBackend> backend);
    static SoundBackend& backend();

    static std::size_t playingCount();

private:
    friend class SoundChannel;
    static VoiceId add(std::shared_ptr<SoundChannel> channel);
    static void remove(VoiceId voice);

    struct State;
    static State& state();
};

}  // namespace rt
