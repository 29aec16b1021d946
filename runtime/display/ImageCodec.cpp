/*
 * Converts PNG and JPEG bytes to premultiplied bitmaps, and bitmaps to PNG bytes. Decoding goes
 * through sniff, checkSize and load in that order: the signature picks the header parser, and the
 * claimed size is checked before SDL_image sees the data. The decoded pixels are then brought to
 * one 32-bit layout and multiplied by their alpha, as Cairo's formats expect. Encoding lets Cairo
 * read the bitmap's own memory and collects the output through a callback. Failures found along
 * the way are thrown as ImageCodecError.
 */
#include "runtime/display/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include <cstring>
#include <optional>
#include <string>
#include <utility>

namespace rt {

namespace {

enum class Format { Png, Jpeg };

std::optional<Format> sniff(const Bytes& b) {
    static const std::uint8_t png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // Lengths are tested first, so empty or very short input matches neither format and is not
    // read past its end.
    if (b.size() >= sizeof png && std::memcmp(b.data(), png, sizeof png) == 0) return Format::Png;
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return Format::Jpeg;
    return std::nullopt;
}

// The caller must make sure that four bytes exist from `at`; 00 00 01 00 gives 256.
std::uint32_t be32(const Bytes& b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// The size in the IHDR chunk, which a PNG must start with.
std::optional<std::pair<std::size_t, std::size_t>> pngSize(const Bytes& b) {
    // The 8-byte signature and a 4-byte chunk length precede the name at 12; width and height
    // follow at 16 and 20, so 24 bytes cover all that is read.
    if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    return std::make_pair(std::size_t(be32(b, 16)), std::size_t(be32(b, 20)));
}

// The size in the first start-of-frame segment, found by walking the segments before it.
std::optional<std::pair<std::size_t, std::size_t>> jpegSize(const Bytes& b) {
    // Starts after the two-byte start-of-image marker that sniff has already matched.
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return std::nullopt;
        std::uint8_t marker = b[at + 1];
        if (marker == 0xFF) {
            ++at;  // fill byte
            continue;
        }
        std::size_t length = std::size_t(b[at + 2]) << 8 | b[at + 3];
        // C4, C8 and CC fall within the range but do not start a frame, so they are skipped like
        // other segments.
        bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (at + 9 > b.size()) return std::nullopt;
            // The segment stores height before width, while the pair returned is width first.
            return std::make_pair(std::size_t(b[at + 7]) << 8 | b[at + 8], std::size_t(b[at + 5]) << 8 | b[at + 6]);
        }
        if (length < 2) return std::nullopt;
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // puts the next one at 20. Refusing lengths below 2 keeps the walk in step.
        at += 2 + length;
    }
    return std::nullopt;
}

void checkSize(Format format, const Bytes& bytes) {
    auto size = format == Format::Png ? pngSize(bytes) : jpegSize(bytes);
    if (!size) throw ImageCodecError("the picture has no readable size in its header");
    auto [w, h] = *size;
    // Dividing avoids the product w * h, which could wrap where size_t has 32 bits; testing h for
    // zero first keeps the division valid. At h = 4096 the widest accepted w is 4096.
    if (w == 0 || h == 0 || w > ImageCodec::MAX_PIXELS / h)
        throw ImageCodecError("the picture is " + std::to_string(w) + " x " + std::to_string(h) +
                              " pixels, more than the " + std::to_string(ImageCodec::MAX_PIXELS) + " allowed");
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface load(Format format, const Bytes& bytes) {
    // The stream reads the caller's bytes in place, and decode has already made sure that their
    // count fits an int.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) throw ImageCodecError(std::string("cannot read the picture: ") + SDL_GetError());
    Surface decoded(format == Format::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw));
    // The loaders leave the stream open, so it is closed here, before a failed decode can throw.
    SDL_RWclose(rw);
    if (!decoded) throw ImageCodecError(std::string("cannot decode the picture: ") + IMG_GetError());
    Surface argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) throw ImageCodecError(std::string("cannot convert the picture: ") + SDL_GetError());
    return argb;
}

std::uint32_t premultiplied(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    // Adding 127 rounds to the nearest value: 0x80FF4000 becomes 0x80802000, and with alpha 255 a
    // channel stays unchanged.
    auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | scale(argb >> 16 & 0xFF) << 16 | scale(argb >> 8 & 0xFF) << 8 | scale(argb & 0xFF);
}

// Cairo may deliver the PNG in several pieces, so each is added at the end of the Bytes passed as
// closure.
cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<Bytes*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::shared_ptr<BitmapData> ImageCodec::decode(const Bytes& bytes) {
    auto format = sniff(bytes);
    if (!format) throw ImageCodecError("not a PNG or JPEG picture");
    if (bytes.size() > std::size_t(INT32_MAX)) throw ImageCodecError("the picture is too large");
    checkSize(*format, bytes);
    Surface surface = load(*format, bytes);
    auto bitmap = BitmapData::create(surface->w, surface->h, *format == Format::Png, 0);
    auto* out = reinterpret_cast<std::uint32_t*>(bitmap->data());
    for (int y = 0; y < surface->h; ++y) {
        // Pitch is in bytes and may include padding, so the row address is computed on bytes
        // before the cast; the output is packed at w pixels per row.
        auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                           std::size_t(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) out[std::size_t(y) * surface->w + x] = premultiplied(row[x]);
    }
    bitmap->touch();
    return bitmap;
}

Bytes ImageCodec::encodePng(const BitmapData& bitmap) {
    if (bitmap.disposed()) throw ImageCodecError("a disposed bitmap has no pixels to encode");
    // Cairo only reads the pixels here, though its interface takes them writable.
    auto* pixels = const_cast<unsigned char*>(bitmap.data());
    // RGB24 makes Cairo ignore the top byte of each pixel, so an opaque bitmap is written without
    // alpha.
    cairo_format_t format = bitmap.transparent() ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(pixels, format, bitmap.width(), bitmap.height(), bitmap.stride());
    Bytes out;
    cairo_status_t status = cairo_surface_status(surface);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png_stream(surface, appendTo, &out);
    // Destroyed before the status is examined, so failure releases it too; the pixels still belong
    // to the bitmap.
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw ImageCodecError(std::string("cannot encode the picture as PNG: ") + cairo_status_to_string(status));
    return out;
}

}  // namespace rt
