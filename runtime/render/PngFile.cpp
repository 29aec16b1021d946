/*
 * Encodes the picture in memory before opening the file, so one that fails to encode leaves an
 * existing file alone.
 */
#include "runtime/render/PngFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "runtime/display/ImageCodec.h"

namespace rt {

void PngFile::write(const BitmapData& bitmap, const std::string& path) {
    const Bytes png = ImageCodec::encodePng(bitmap);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // Flushing here brings out write errors the destructor would swallow.
    if (!out || !out.flush()) throw std::runtime_error("cannot write PNG '" + path + "': " + std::strerror(errno));
}

}  // namespace rt
