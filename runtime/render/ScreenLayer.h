#pragma once
// A composited layer as the window shows it: a picture made once by the renderer, placed over the
// frame buffer at a whole-pixel position each frame. `version` changes when the pixels do.
#include <cstdint>

#include "runtime/display/BitmapData.h"
#include "runtime/render/DamageRegion.h"

namespace rt {

struct ScreenLayer {
    const void* id;  // the layer's display object
    const BitmapData* pixels;  // premultiplied ARGB32, as the frame buffer
    std::uint64_t version;
    int x;
    int y;
    bool opaque;  // every pixel fully covers what lies under it

    PixelRect rect() const { return {x, y, pixels->width(), pixels->height()}; }
};

}  // namespace rt
