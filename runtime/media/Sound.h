#pragma once
// A playable sound. Instances made from one symbol share their samples; each instance is an
// object of its own (the music stack tells musics apart by object).
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "runtime/media/SoundData.h"

namespace rt {

class SoundChannel;

class Sound {
public:
    explicit Sound(std::shared_ptr<const SoundData> data);

    // WAV or OGG file contents. Throw SoundError naming the sound.
    static std::shared_ptr<Sound> fromBytes(const std::string& name, std::span<const std::uint8_t> bytes);
    // A synthesis recipe (see SoundRecipe). Throws SoundError naming the sound and the position.
    static std::shared_ptr<Sound> fromRecipe(const std::string& name, const nlohmann::json& recipe);

    const std::string& name() const { return data_->name; }
    // Milliseconds of one play.
    double length() const { return data_->length(); }
    const std::shared_ptr<const SoundData>& data() const { return data_; }

    // Plays from the beginning, `loops` times in a row (0 and 1 both play once), at `volume`
    // (0..1). The channel belongs to the code domain current now and plays on when the caller
    // drops it. Throws std::invalid_argument for a negative loop count or a volume outside 0..1.
    std::shared_ptr<SoundChannel> play(int loops = 0, double volume = 1) const;

private:
    std::shared_ptr<const SoundData> data_;
};

}  // namespace rt
