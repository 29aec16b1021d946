/*
 * Turns file bytes or a recipe into sound data, which a Sound then shares with the channels it
 * starts. Loop count and volume are checked by SoundChannel, not here.
 */
#include "runtime/media/Sound.h"

#include <stdexcept>

#include "runtime/media/SoundChannel.h"
#include "runtime/media/SoundDecoder.h"
#include "runtime/media/SoundError.h"
#include "runtime/media/SoundRecipe.h"

namespace rt {

Sound::Sound(std::shared_ptr<const SoundData> data) : data_(std::move(data)) {
    // Refused here because name() and length() read through the pointer unchecked.
    if (!data_) throw std::invalid_argument("a sound needs its samples");
}

std::shared_ptr<Sound> Sound::fromBytes(const std::string& name, std::span<const std::uint8_t> bytes) {
    return std::make_shared<Sound>(SoundDecoder::decode(name, bytes));
}

std::shared_ptr<Sound> Sound::fromRecipe(const std::string& name, const nlohmann::json& recipe) {
    try {
        return std::make_shared<Sound>(SoundRecipe::parse(recipe).render(name));
    } catch (const SoundError& e) {
        // Only the message gains the name; pointer and problem are passed on unchanged.
        throw SoundError("sound '" + name + "': " + e.what(), e.pointer(), e.problem());
    }
}

std::shared_ptr<SoundChannel> Sound::play(int loops, double volume) const {
    return SoundChannel::start(data_, loops, volume);
}

}  // namespace rt
