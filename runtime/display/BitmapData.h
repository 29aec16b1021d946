#pragma once
// A picture in memory, laid out as Cairo's CAIRO_FORMAT_ARGB32: premultiplied alpha, one native-endian
// 32-bit word per pixel, rows `stride()` bytes apart, so a Cairo image surface can draw into it or
// from it directly. The pixel accessors speak unpremultiplied 0xAARRGGBB.
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt {

class DisplayObject;

class BitmapData {
public:
    // Throws std::invalid_argument for a width or height below 1.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
    static std::shared_ptr<BitmapData> create(int width, int height, bool transparent = true,
                                              std::uint32_t fillColor = 0xFFFFFFFF) {
        return std::make_shared<BitmapData>(width, height, transparent, fillColor);
    }

    // 0 once disposed.
    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const;
    bool transparent() const { return transparent_; }
    Rectangle rect() const { return {0, 0, double(width_), double(height_)}; }

    // Outside the picture it reads 0 and writing does nothing. Without transparency the alpha is
    // always 0xFF.
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);
    void fillRect(const Rectangle& area, std::uint32_t argb);

    // Raw pixels for Cairo; nullptr once disposed. Whoever writes through them calls touch().
    unsigned char* data();
    const unsigned char* data() const;
    // Counts changes, so a renderer can tell that its cached copy is stale.
    std::uint64_t version() const { return version_; }
    void touch() { ++version_; }

    // Paints `source` and its descendants over the current pixels in the source's own coordinates
    // (its own position, scale, visibility and opacity left out), mapped by `matrix`; with
    // `smoothing` every picture is filtered. The renderer implements it (runtime/render).
    // Throws std::invalid_argument once disposed.
    void draw(const DisplayObject& source, const Matrix& matrix = {}, bool smoothing = false);

    // Frees the pixels now; the object stays, empty.
    void dispose();
    bool disposed() const { return disposed_; }

private:
    std::uint32_t toNative(std::uint32_t argb) const;

    int width_;
    int height_;
    bool transparent_;
    bool disposed_ = false;
    std::uint64_t version_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace rt
