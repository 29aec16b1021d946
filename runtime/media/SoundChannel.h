#pragma once
// One play of a sound. It ends by itself after its last loop ("soundComplete"), by stop(), by the
// global stop, or when the code domain that started it freezes or unloads (then without
// "soundComplete").
// The end is kept on the Scheduler's clock, so it comes at the same moment on every backend.
#include <memory>

#include "runtime/core/Domain.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Scheduler.h"
#include "runtime/media/SoundBackend.h"
#include "runtime/media/SoundData.h"

namespace rt {

class SoundChannel : public EventDispatcher, private DomainBound {
public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    // Channels are made by Sound::play; the key keeps anyone else from making one.
    class Key {
        friend class SoundChannel;
        Key() = default;
    };
    SoundChannel(Key, std::shared_ptr<const SoundData> data, double volume);

    bool playing() const { return playing_; }
    double volume() const { return volume_; }
    // Takes effect at once on a playing channel. Throws std::invalid_argument outside 0..1.
    void setVolume(double volume);
    void stop();

private:
    friend class Sound;
    friend class SoundMixer;

    static std::shared_ptr<SoundChannel> start(std::shared_ptr<const SoundData> data, int loops, double volume);
    void begin(int plays);
    void finish();
    // Silenced by the global stop: the backend has halted every voice itself.
    void halt();
    void cancelForUnload() override;
    void freezeNow() override { stop(); }
    std::shared_ptr<SoundChannel> self();

    std::shared_ptr<const SoundData> data_;
    double volume_;
    bool playing_ = false;
    VoiceId voice_ = 0;
    std::shared_ptr<Scheduler::Task> end_;
};

}  // namespace rt
