#include "runtime/media/SoundMixer.h"

#include <stdexcept>

#include "runtime/media/RecordingSoundBackend.h"
#include "runtime/media/SdlSoundBackend.h"
#include "runtime/media/SoundChannel.h"

namespace rt {

namespace {
std::shared_ptr<SoundBackend> silence() { return std::make_shared<RecordingSoundBackend>(false); }
}  // namespace

struct SoundMixer::State {
    std::shared_ptr<SoundBackend> backend = silence();
    // Playing channels are kept alive here, so a sound plays on when its starter drops it.
    std::map<VoiceId, std::shared_ptr<SoundChannel>> playing;
    VoiceId nextVoice = 1;
};

SoundMixer::State& SoundMixer::state() {
    static State* s = new State();  // the device may outlive static teardown
    return *s;
}

void SoundMixer::stopAll() {
    auto& s = state();
    s.backend->stopAll();
    auto channels = std::move(s.playing);
    s.playing.clear();
    for (auto& [voice, channel] : channels) channel->halt();
}

bool SoundMixer::openDevice() {
    useBackend(silence());  // lets go of a device open already
    auto device = SdlSoundBackend::open();
    if (!device) return false;
    useBackend(std::move(device));
    return true;
}

void SoundMixer::useBackend(std::shared_ptr<SoundBackend> backend) {
    if (!backend) throw std::invalid_argument("the sound mixer needs a backend");
    stopAll();
    state().backend = std::move(backend);
}

SoundBackend& SoundMixer::backend() { return *state().backend; }

std::size_t SoundMixer::playingCount() { return state().playing.size(); }

VoiceId SoundMixer::add(std::shared_ptr<SoundChannel> channel) {
    auto& s = state();
    VoiceId voice = s.nextVoice++;
    s.playing.emplace(voice, std::move(channel));
    return voice;
}

void SoundMixer::remove(VoiceId voice) { state().playing.erase(voice); }

}  // namespace rt
