#include "runtime/app/Window.h"

#include <SDL.h>

#include <cstring>

namespace rt {

namespace {

void useOffscreenDriver() {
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
    const std::string firstError = SDL_GetError();
    useOffscreenDriver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    throw VideoUnavailable("no video driver could start (" + firstError + "; offscreen: " + SDL_GetError() + ")");
}

Window::Window(const std::string& title, int width, int height) : width_(width), height_(height) {
    startVideo();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_SHOWN);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_)
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture_) {
        const std::string reason = SDL_GetError();
        release();
        throw VideoUnavailable("cannot open a " + std::to_string(width) + "x" + std::to_string(height) +
                               " window: " + reason);
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
}

Window::~Window() { release(); }

void Window::release() {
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
        SDL_UpdateTexture(texture_, &area, pixels + r.y * stride + r.x * 4, stride);
    }
}

void Window::present() {
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace rt
