#pragma once
// Plays through SDL_mixer. Every voice gets a mixer channel of its own; when all are busy the
// mixer gets more, so overlapping effects never cut each other off. A streamed sound (a music)
// plays as SDL_mixer's one music, decoded from its file in memory while it plays; a second one
// started meanwhile takes its place.
#include <memory>
#include <unordered_map>

#include "runtime/media/SoundBackend.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace rt {

class SdlSoundBackend : public SoundBackend {
public:
    // The audio device opened, or null when there is none (no sound card, no driver).
    // The backend owns the device: hold it only through SoundMixer.
    static std::shared_ptr<SdlSoundBackend> open();
    ~SdlSoundBackend() override;
    SdlSoundBackend(const SdlSoundBackend&) = delete;
    SdlSoundBackend& operator=(const SdlSoundBackend&) = delete;

    int mixerChannels() const;
    int busyMixerChannels() const;
    bool musicPlaying() const;

    void play(VoiceId voice, std::shared_ptr<const SoundData> data, int plays, double volume) override;
    void setVolume(VoiceId voice, double volume) override;
    void stop(VoiceId voice) override;
    void finished(VoiceId voice) override;
    void stopAll() override;

private:
    struct Voice {
        int channel;
        Mix_Chunk* chunk;  // borrows the samples of `data`
        std::shared_ptr<const SoundData> data;
    };
    struct Music {
        VoiceId voice = 0;
        _Mix_Music* music = nullptr;  // reads the file of `data`
        std::shared_ptr<const SoundData> data;
    };
    SdlSoundBackend();
    int freeChannel() const;
    void playStreamed(VoiceId voice, std::shared_ptr<const SoundData> data, int plays, double volume);
    void release(VoiceId voice);
    void releaseMusic();

    std::unordered_map<VoiceId, Voice> voices_;
    Music music_;
};

}  // namespace rt
