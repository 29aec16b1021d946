#include "runtime/media/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "runtime/media/SoundData.h"

namespace rt {

namespace {
constexpr int CHUNK_FRAMES = 1024;
constexpr const char* SILENT_DRIVER = "dummy";
}  // namespace

MixerDevice& MixerDevice::instance() {
    static MixerDevice* device = new MixerDevice();  // SDL may still mix during static teardown
    return *device;
}

bool MixerDevice::openForPlayback() {
    if (mode_ == Mode::PLAYBACK) return true;
    close();
    return open(nullptr, Mode::PLAYBACK);
}

bool MixerDevice::openForDecoding() {
    if (mode_ != Mode::CLOSED) return true;
    return open(SILENT_DRIVER, Mode::DECODING);
}

bool MixerDevice::open(const char* driver, Mode mode) {
    // Without a driver SDL picks one: SDL_AUDIODRIVER when set, else the first that works.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    int failed = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (failed) {
        error_ = SDL_GetError();
        return false;
    }
    // No format changes allowed: SDL converts for the hardware, our samples stay as they are.
    if (Mix_OpenAudioDevice(SoundData::RATE, AUDIO_S16SYS, SoundData::CHANNELS, CHUNK_FRAMES, nullptr, 0) != 0) {
        error_ = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mode_ = mode;
    return true;
}

void MixerDevice::close() {
    if (mode_ == Mode::CLOSED) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mode_ = Mode::CLOSED;
}

}  // namespace rt
