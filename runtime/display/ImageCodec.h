#pragma once
// Pictures as bytes: PNG and JPEG in (through SDL2_image), PNG out (through Cairo). Only these
// two formats are recognised, by their signatures, and a picture whose header claims more than
// MAX_PIXELS is refused before any pixel memory is taken, since the bytes may come from anywhere.
#include <cstddef>
#include <memory>
#include <stdexcept>

#include "runtime/core/Value.h"
#include "runtime/display/BitmapData.h"

namespace rt {

class ImageCodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ImageCodec {
public:
    static constexpr std::size_t MAX_PIXELS = std::size_t(4096) * 4096;

    // Throws ImageCodecError for anything but a well-formed PNG or JPEG within MAX_PIXELS.
    static std::shared_ptr<BitmapData> decode(const Bytes& bytes);
    // Throws ImageCodecError for a disposed bitmap or a failing encoder.
    static Bytes encodePng(const BitmapData& bitmap);
};

}  // namespace rt
