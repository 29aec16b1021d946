/*
 * Opens the window with its renderer and one streaming texture, and shows frames made of that
 * texture with layers drawn over it. Uploading fills the texture and shows nothing until one of
 * the two present methods runs, so uploads come first. Presenting changes first brings the cached
 * layer textures in line with the layers given, then redraws the changed rectangles alone or the
 * whole screen, depending on whether the renderer keeps its pixels. One release path serves both
 * the destructor and a constructor that fails halfway.
 */
#include "runtime/app/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace rt {

namespace {

// The window's own pixel layout: copies into it need no conversion. Cairo's ARGB32 has the same
// bytes, with the alpha ignored.
constexpr Uint32 OPAQUE_FORMAT = SDL_PIXELFORMAT_RGB888;

SDL_Rect sdl(const PixelRect& r) { return {r.x, r.y, r.width, r.height}; }

// The parts of `r` outside `hole`.
std::vector<PixelRect> subtract(const PixelRect& r, const PixelRect& hole) {
    // The strips above and below take the full width of `r`, those at the sides only the cut's
    // height, so no two parts overlap. A 100x100 `r` at 0,0 with a hole of 40x50 at 20,30 leaves
    // 100x30 above, 100x20 below, 20x50 left and 40x50 right.
    const PixelRect cut = intersection(r, hole);
    if (cut.empty()) return {r};
    std::vector<PixelRect> parts;
    auto keep = [&](PixelRect p) {
        if (!p.empty()) parts.push_back(p);
    };
    keep({r.x, r.y, r.width, cut.y - r.y});
    keep({r.x, cut.bottom(), r.width, r.bottom() - cut.bottom()});
    keep({r.x, cut.y, cut.x - r.x, cut.height});
    keep({cut.right(), cut.y, r.right() - cut.right(), cut.height});
    return parts;
}

// SDL blends straight alpha; the layers' pixels are premultiplied.
std::vector<std::uint32_t> straightAlpha(const BitmapData& b) {
    std::vector<std::uint32_t> out(std::size_t(b.width()) * b.height());
    for (int y = 0; y < b.height(); ++y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(b.data() + std::size_t(y) * b.stride());
        for (int x = 0; x < b.width(); ++x) {
            const std::uint32_t p = row[x], a = p >> 24;
            // Divides by alpha, rounded to nearest: a channel of 64 under alpha 128 gives (16320 +
            // 64) / 128 = 128. The cap keeps a channel larger than its alpha from spilling into
            // the next byte. Alpha 0 must not get here, as it would divide by zero.
            auto un = [&](int shift) { return std::min<std::uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a); };
            // Opaque and empty pixels, most of a page, read the same either way.
            out[std::size_t(y) * b.width() + x] =
                a == 0xFF || a == 0 ? p : (a << 24) | (un(16) << 16) | (un(8) << 8) | un(0);
        }
    }
    return out;
}

void useOffscreenDriver() {
    // Override priority beats the environment variables of the same hints. The driver hint is read
    // when the video subsystem starts, so this has to run before that.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // The offscreen driver's accelerated window surface is about three times slower than plain memory.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    // Nothing to accelerate without a display; a GL renderer would only load EGL for nothing.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
}

}  // namespace

void Window::startVideo() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && std::strcmp(asked, "offscreen") == 0) useOffscreenDriver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    // Copied now, because the second attempt can replace SDL's error text.
    const std::string firstError = SDL_GetError();
    useOffscreenDriver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    throw VideoUnavailable("no video driver could start (" + firstError + "; offscreen: " + SDL_GetError() + ")");
}

Window::Window(const std::string& title, int width, int height) : width_(width), height_(height) {
    startVideo();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_SHOWN);
    // Each step needs the one before, so a null `texture_` below tells of a failure in any of the
    // three.
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_)
        texture_ = SDL_CreateTexture(renderer_, OPAQUE_FORMAT, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture_) {
        // The reason is copied before the clean-up can change it. The destructor does not run for
        // a constructor that throws, hence the release here.
        const std::string reason = SDL_GetError();
        release();
        throw VideoUnavailable("cannot open a " + std::to_string(width) + "x" + std::to_string(height) +
                               " window: " + reason);
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_RendererInfo info;
    // If the renderer cannot be queried this stays false, and every frame is redrawn whole, which
    // works with any renderer.
    keepsPixels_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Window::~Window() { release(); }

void Window::release() {
    // Textures belong to the renderer and the renderer to the window, so they go in that order;
    // destroying the renderer first would free the textures under these pointers.
    for (const LayerTexture& t : layerTextures_) SDL_DestroyTexture(t.texture);
    layerTextures_.clear();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Window::driver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

void Window::upload(const unsigned char* pixels, int stride, const std::vector<PixelRect>& rects) {
    for (const PixelRect& r : rects) {
        const SDL_Rect area{r.x, r.y, r.width, r.height};
        // The source starts at the rectangle's first pixel, 4 bytes each: with a stride of 3200, a
        // rectangle at 10,2 starts at byte 6440. Rectangles are not clipped here and must lie
        // inside the picture.
        SDL_UpdateTexture(texture_, &area, pixels + r.y * stride + r.x * 4, stride);
        uploadedPixels_ += r.area();
    }
}

void Window::present() {
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    ++presents_;
}

void Window::presentChanged(const std::vector<PixelRect>& changed, const std::vector<ScreenLayer>& layers) {
    // Comes first, because drawing only looks textures up and never makes them.
    syncLayers(layers);
    if (keepsPixels_) {
        // Each rectangle is rebuilt from the bottom up, so soft pixels do not blend twice where
        // rectangles overlap. Whatever `changed` leaves out keeps the last frame's pixels.
        for (const PixelRect& r : changed) draw(r, layers);
    } else {
        SDL_RenderClear(renderer_);
        draw({0, 0, width_, height_}, layers);
    }
    SDL_RenderPresent(renderer_);
    ++presents_;
}

// The frame buffer where no opaque layer covers it, then the layers bottom first.
void Window::draw(const PixelRect& area, const std::vector<ScreenLayer>& layers) {
    // Starts as the whole area and loses each layer's opaque part in turn, which saves copying
    // pixels that would be painted over.
    std::vector<PixelRect> uncovered{area};
    for (const ScreenLayer& l : layers) {
        std::vector<PixelRect> rest;
        for (const PixelRect& r : uncovered)
            for (const PixelRect& part : subtract(r, l.opaqueOnScreen())) rest.push_back(part);
        uncovered = std::move(rest);
    }
    for (const PixelRect& r : uncovered) {
        const SDL_Rect rect = sdl(r);
        SDL_RenderCopy(renderer_, texture_, &rect, &rect);
    }
    for (const ScreenLayer& l : layers) {
        SDL_Texture* t = layerTexture(l);
        // The opaque core is copied, the soft rest blended.
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        copyPart(t, l, intersection(area, l.opaqueOnScreen()));
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        for (const PixelRect& soft : subtract(l.rect(), l.opaqueOnScreen())) copyPart(t, l, intersection(area, soft));
    }
}

void Window::copyPart(SDL_Texture* texture, const ScreenLayer& layer, const PixelRect& part) {
    if (part.empty() || !texture) return;
    // The source is relative to the layer: a part at 120,60 of a layer at 100,50 is read from
    // 20,10. Both sizes are equal, so nothing is scaled.
    const SDL_Rect src{part.x - layer.x, part.y - layer.y, part.width, part.height}, dst = sdl(part);
    SDL_RenderCopy(renderer_, texture, &src, &dst);
}

void Window::syncLayers(const std::vector<ScreenLayer>& layers) {
    // A layer missing from one call loses its texture and is uploaded again when it returns.
    std::erase_if(layerTextures_, [&](const LayerTexture& t) {
        const bool shown = std::any_of(layers.begin(), layers.end(), [&](const ScreenLayer& l) { return l.id == t.id; });
        if (!shown) SDL_DestroyTexture(t.texture);
        return !shown;
    });
    for (const ScreenLayer& l : layers) {
        auto it = std::find_if(layerTextures_.begin(), layerTextures_.end(), [&](const auto& t) { return t.id == l.id; });
        // Position plays no part in this test, so a layer that only moved costs no upload.
        if (it != layerTextures_.end() && it->version == l.version) continue;
        if (it != layerTextures_.end()) {
            // Replaced rather than updated, since a new version may differ in size or opacity, and
            // so in texture format.
            SDL_DestroyTexture(it->texture);
            layerTextures_.erase(it);
        }
        const Uint32 format = l.opaque() ? OPAQUE_FORMAT : SDL_PIXELFORMAT_ARGB8888;
        SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, l.pixels->width(), l.pixels->height());
        // Nothing is cached on failure, so the next call tries again.
        if (!t) continue;
        if (l.opaque()) {
            SDL_UpdateTexture(t, nullptr, l.pixels->data(), l.pixels->stride());
        } else {
            const auto straight = straightAlpha(*l.pixels);
            // The converted rows are packed without padding, so the pitch is the width times 4,
            // not the bitmap's stride.
            SDL_UpdateTexture(t, nullptr, straight.data(), l.pixels->width() * 4);
        }
        uploadedPixels_ += long(l.pixels->width()) * l.pixels->height();
        layerTextures_.push_back({l.id, l.version, t});
    }
}

SDL_Texture* Window::layerTexture(const ScreenLayer& layer) {
    for (const LayerTexture& t : layerTextures_)
        if (t.id == layer.id) return t.texture;
    return nullptr;
}

std::vector<std::uint32_t> Window::readPixels() const {
    std::vector<std::uint32_t> pixels(std::size_t(width_) * height_);
    // Rows are packed too: pixel x,y stands at index y * width_ + x.
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width_ * 4);
    return pixels;
}

}  // namespace rt
