#pragma once
// The game's one SDL window: a streaming texture the size of the emulated screen receives the
// repainted rectangles of the frame buffer and is presented once per frame.
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/render/DamageRegion.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace rt {

// No video driver could start, not even the offscreen one.
class VideoUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Window {
public:
    // Without a display SDL's offscreen driver stands in. Throws VideoUnavailable with a one-line
    // reason when no driver starts.
    Window(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The SDL video driver in use ("x11", "wayland", "offscreen", ...).
    std::string driver() const;

    // Copies the given rectangles of a Cairo ARGB32 picture of the window's size into the texture.
    void upload(const unsigned char* pixels, int stride, const std::vector<PixelRect>& rects);
    void present();

private:
    static void startVideo();
    void release();

    int width_;
    int height_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace rt
