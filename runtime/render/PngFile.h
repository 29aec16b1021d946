#pragma once
// A bitmap saved as a PNG file (frame captures, headless runs, pixel tests).
#include <string>

#include "runtime/display/BitmapData.h"

namespace rt {

class PngFile {
public:
    // Throws std::runtime_error naming the path and the reason when the file cannot be written,
    // and ImageCodecError for a disposed bitmap.
    static void write(const BitmapData& bitmap, const std::string& path);
};

}  // namespace rt
