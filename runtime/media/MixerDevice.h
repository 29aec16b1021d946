#pragma once
// The one SDL_mixer device of the process. It is opened in the sample format of SoundData, so
// decoded sounds play as they are. Playback uses the configured audio driver; decoding (SDL_mixer
// decodes OGG only into an open device) falls back to SDL's silent driver when no device is open,
// so sounds can be read on machines without a sound card. The sound layer owns SDL's audio.
#include <string>

namespace rt {

class MixerDevice {
public:
    static MixerDevice& instance();

    // Opens the configured driver for hearing sounds; false (and closed) when it cannot open.
    bool openForPlayback();
    // Any open device decodes; otherwise the silent driver is opened. False when even that fails.
    bool openForDecoding();
    void close();

    // Why the last open failed.
    const std::string& error() const { return error_; }

private:
    enum class Mode { CLOSED, PLAYBACK, DECODING };
    MixerDevice() = default;
    bool open(const char* driver, Mode mode);

    Mode mode_ = Mode::CLOSED;
    std::string error_;
};

}  // namespace rt
