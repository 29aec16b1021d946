#include "runtime/media/SdlSoundBackend.h"

#include <SDL_mixer.h>

#include <cmath>
#include <vector>

#include "runtime/media/MixerDevice.h"

namespace rt {

namespace {
constexpr int FIRST_CHANNELS = 16;

int mixerVolume(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }
}  // namespace

std::shared_ptr<SdlSoundBackend> SdlSoundBackend::open() {
    if (!MixerDevice::instance().openForPlayback()) return nullptr;
    return std::shared_ptr<SdlSoundBackend>(new SdlSoundBackend());
}

SdlSoundBackend::SdlSoundBackend() { Mix_AllocateChannels(FIRST_CHANNELS); }

SdlSoundBackend::~SdlSoundBackend() {
    stopAll();
    MixerDevice::instance().close();
}

int SdlSoundBackend::mixerChannels() const { return Mix_AllocateChannels(-1); }

int SdlSoundBackend::busyMixerChannels() const { return Mix_Playing(-1); }

bool SdlSoundBackend::musicPlaying() const { return Mix_PlayingMusic() != 0; }

void SdlSoundBackend::play(VoiceId voice, std::shared_ptr<const SoundData> data, int plays, double volume) {
    if (data->streamed()) return playStreamed(voice, std::move(data), plays, volume);
    if (data->samples.empty()) return;
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(data->samples.data()));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(data->samples.size() * sizeof(std::int16_t)));
    if (!chunk) return;  // out of memory: the sound is not heard, the game goes on
    int channel = freeChannel();
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, plays - 1) < 0) {
        Mix_FreeChunk(chunk);
        return;
    }
    voices_.emplace(voice, Voice{channel, chunk, std::move(data)});
}

void SdlSoundBackend::playStreamed(VoiceId voice, std::shared_ptr<const SoundData> data, int plays, double volume) {
    releaseMusic();
    SDL_RWops* file = SDL_RWFromConstMem(data->encoded.data(), static_cast<int>(data->encoded.size()));
    Mix_Music* music = file ? Mix_LoadMUS_RW(file, 1) : nullptr;
    if (!music) return;  // unreadable or out of memory: the music is not heard, the game goes on
    Mix_VolumeMusic(mixerVolume(volume));
    // SDL_mixer counts plays, as we do; it goes round the file without a gap.
    if (Mix_PlayMusic(music, plays) < 0) {
        Mix_FreeMusic(music);
        return;
    }
    music_ = Music{voice, music, std::move(data)};
}

void SdlSoundBackend::setVolume(VoiceId voice, double volume) {
    if (music_.music && music_.voice == voice) Mix_VolumeMusic(mixerVolume(volume));
    auto it = voices_.find(voice);
    if (it != voices_.end()) Mix_Volume(it->second.channel, mixerVolume(volume));
}

void SdlSoundBackend::stop(VoiceId voice) { release(voice); }

// The program's clock says the sound is over; whatever the device still holds of it is cut, so
// its samples can be let go.
void SdlSoundBackend::finished(VoiceId voice) { release(voice); }

void SdlSoundBackend::stopAll() {
    releaseMusic();
    Mix_HaltChannel(-1);
    for (auto& [id, voice] : voices_) Mix_FreeChunk(voice.chunk);
    voices_.clear();
}

int SdlSoundBackend::freeChannel() const {
    int count = Mix_AllocateChannels(-1);
    std::vector<bool> taken(static_cast<std::size_t>(count), false);
    for (const auto& [id, voice] : voices_) taken[static_cast<std::size_t>(voice.channel)] = true;
    for (int c = 0; c < count; ++c)
        if (!taken[static_cast<std::size_t>(c)] && !Mix_Playing(c)) return c;
    Mix_AllocateChannels(count * 2);
    return count;
}

void SdlSoundBackend::release(VoiceId voice) {
    if (music_.music && music_.voice == voice) releaseMusic();
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Mix_HaltChannel(it->second.channel);  // the mixer lets go of the samples before we do
    Mix_FreeChunk(it->second.chunk);
    voices_.erase(it);
}

void SdlSoundBackend::releaseMusic() {
    if (!music_.music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_.music);  // the mixer lets go of the file before we do
    music_ = Music{};
}

}  // namespace rt
