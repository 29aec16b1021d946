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
    // The part of the picture (in its own pixels) that fully covers what lies under it: a
    // compositor copies it without blending.
    PixelRect opaqueCore;

    PixelRect rect() const { return {x, y, pixels->width(), pixels->height()}; }
    bool opaque() const { return opaqueCore == PixelRect{0, 0, pixels->width(), pixels->height()}; }
    PixelRect opaqueOnScreen() const {
        return {x + opaqueCore.x, y + opaqueCore.y, opaqueCore.width, opaqueCore.height};
    }
};

}  // namespace rt
