/*
 * Stores pixels as premultiplied words and converts at the edge: colours coming in pass through
 * toNative, and getPixel32 divides the alpha out again. Writes made by the methods here end in
 * touch(), which moves the version on so that cached copies can be recognised as stale. Disposal
 * sets the size to zero, and the range checks of the pixel accessors then turn away every
 * coordinate.
 */
#include "runtime/display/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace rt {

namespace {
std::uint32_t channel(std::uint32_t v, int shift) { return (v >> shift) & 0xFF; }
// Rounding loses a little: 200 at alpha 128 is stored as 25727 / 255 = 100 and reads back as 25564
// / 128 = 199.
std::uint32_t premultiply(std::uint32_t c, std::uint32_t a) { return (c * a + 127) / 255; }
// The alpha must not be zero. The cap matters for words written through data(), where a colour may
// exceed its alpha.
std::uint32_t unpremultiply(std::uint32_t c, std::uint32_t a) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); }
}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : width_(width), height_(height), transparent_(transparent) {
    if (width < 1 || height < 1)
        throw std::invalid_argument("BitmapData size must be at least 1 x 1, got " + std::to_string(width) + " x " +
                                    std::to_string(height));
    pixels_.assign(std::size_t(width) * std::size_t(height), toNative(fillColor));
}

int BitmapData::stride() const { return width_ * 4; }

std::uint32_t BitmapData::toNative(std::uint32_t argb) const {
    // An opaque picture replaces the given alpha before premultiplying, so 0x00FF0000 is stored as
    // full red, not as black.
    std::uint32_t a = transparent_ ? channel(argb, 24) : 0xFF;
    return a << 24 | premultiply(channel(argb, 16), a) << 16 | premultiply(channel(argb, 8), a) << 8 |
           premultiply(channel(argb, 0), a);
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    std::uint32_t p = pixels_[std::size_t(y) * width_ + x];
    std::uint32_t a = channel(p, 24);
    // Avoids a division by zero below. The colour of a fully transparent pixel is not kept, so
    // 0x00FF0000 written to a transparent picture reads back as 0.
    if (a == 0) return 0;
    return a << 24 | unpremultiply(channel(p, 16), a) << 16 | unpremultiply(channel(p, 8), a) << 8 |
           unpremultiply(channel(p, 0), a);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[std::size_t(y) * width_ + x] = toNative(argb);
    touch();
}

void BitmapData::fillRect(const Rectangle& area, std::uint32_t argb) {
    // Partly covered pixels are filled whole: x 0.5 with width 1 gives x0 = 0 and x1 = 2, two
    // columns.
    int x0 = std::max(0, int(std::floor(area.x))), y0 = std::max(0, int(std::floor(area.y)));
    int x1 = std::min(width_, int(std::ceil(area.right()))), y1 = std::min(height_, int(std::ceil(area.bottom())));
    std::uint32_t v = toNative(argb);
    for (int y = y0; y < y1; ++y) std::fill_n(pixels_.begin() + std::size_t(y) * width_ + x0, std::max(0, x1 - x0), v);
    touch();
}

unsigned char* BitmapData::data() { return disposed_ ? nullptr : reinterpret_cast<unsigned char*>(pixels_.data()); }

const unsigned char* BitmapData::data() const {
    return disposed_ ? nullptr : reinterpret_cast<const unsigned char*>(pixels_.data());
}

void BitmapData::dispose() {
    disposed_ = true;
    width_ = height_ = 0;
    // Swapping with an empty vector gives the memory back at once; clear() would keep the
    // capacity.
    std::vector<std::uint32_t>().swap(pixels_);
    touch();
}

}  // namespace rt
