#pragma once
// Where channels are heard. A channel tells its backend what happens to it; the backend never
// calls back, so the program decides alone when a sound has ended (on the Scheduler's clock).
#include <cstdint>
#include <memory>

#include "runtime/media/SoundData.h"

namespace rt {

using VoiceId = std::uint64_t;

class SoundBackend {
public:
    virtual ~SoundBackend() = default;

    // Starts `data` from its beginning, `plays` times in a row (at least 1).
    virtual void play(VoiceId voice, std::shared_ptr<const SoundData> data, int plays, double volume) = 0;
    virtual void setVolume(VoiceId voice, double volume) = 0;
    // Stopped by the program before its end.
    virtual void stop(VoiceId voice) = 0;
    // Reached the end of its last play.
    virtual void finished(VoiceId voice) = 0;
    // Every voice at once.
    virtual void stopAll() = 0;
};

}  // namespace rt
