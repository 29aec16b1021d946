/*
 * Every read ends in one helper that takes over SDL's surface, converts it to a single 32-bit
 * format and copies it into a new bitmap; a null surface tells it that loading failed. Writing
 * makes no copy: Cairo reads the bitmap's own memory through a temporary surface.
 */
#include "runtime/render/PngCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include <stdexcept>

namespace rt {

namespace {

std::shared_ptr<BitmapData> fromSurface(SDL_Surface* loaded, const std::string& name) {
    if (!loaded) throw std::runtime_error("cannot read picture '" + name + "': " + IMG_GetError());
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    // Freed before the check, so a failed conversion does not leak the loaded surface.
    SDL_FreeSurface(loaded);
    if (!argb) throw std::runtime_error("cannot convert picture '" + name + "': " + SDL_GetError());
    auto bitmap = BitmapData::create(argb->w, argb->h, true, 0);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a row may be padded beyond its pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(argb->pixels) +
                                                                 y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) bitmap->setPixel32(x, y, row[x]);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return bitmap;
}

}  // namespace

void PngCodec::write(const BitmapData& bitmap, const std::string& path) {
    if (bitmap.disposed()) throw std::invalid_argument("cannot write a disposed bitmap to '" + path + "'");
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(const_cast<unsigned char*>(bitmap.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width(), bitmap.height(), bitmap.stride());
    // A surface that could not be created reports its error here too, so one status check covers
    // both steps.
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write PNG '" + path + "': " + cairo_status_to_string(status));
}

std::shared_ptr<BitmapData> PngCodec::read(const std::string& path) { return fromSurface(IMG_Load(path.c_str()), path); }

std::shared_ptr<BitmapData> PngCodec::decode(const std::vector<unsigned char>& bytes, const std::string& name) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 makes SDL_image close the stream even on failure. An empty buffer yields no stream and
    // ends in the same exception.
    return fromSurface(rw ? IMG_Load_RW(rw, 1) : nullptr, name);
}

}  // namespace rt
