#pragma once
// Pictures in and out: PNG files written by Cairo; PNG and JPEG read through SDL2_image.
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/BitmapData.h"

namespace rt {

class PngCodec {
public:
    // Throws std::invalid_argument for a disposed bitmap and std::runtime_error (with the path and
    // the reason) when the file cannot be written.
    static void write(const BitmapData& bitmap, const std::string& path);
    // Throws std::runtime_error with the path and the decoder's reason.
    static std::shared_ptr<BitmapData> read(const std::string& path);
    // Decodes a picture held in memory; `name` only labels errors.
    static std::shared_ptr<BitmapData> decode(const std::vector<unsigned char>& bytes, const std::string& name);
};

}  // namespace rt
