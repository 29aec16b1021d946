#pragma once
// The game's one SDL window: a streaming texture the size of the emulated screen receives the
// repainted rectangles of the frame buffer and is presented once per frame in which something
// changed. Where the renderer draws into memory that keeps its pixels between frames (SDL's
// software renderer), only the changed rectangles are copied to the window.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/render/DamageRegion.h"
#include "runtime/render/ScreenLayer.h"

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
    // Shows the whole texture.
    void present();
    // Shows the texture with the layers over it where the screen changed (the rectangles uploaded
    // since the last present, and where layers moved, came or went). A layer's pixels are
    // uploaded once per version.
    void presentChanged(const std::vector<PixelRect>& changed, const std::vector<ScreenLayer>& layers = {});

    // For measurements and tests: presents so far, and pixels uploaded so far.
    long presents() const { return presents_; }
    long uploadedPixels() const { return uploadedPixels_; }
    // The window's pixels as last presented (0xAARRGGBB rows), read back from the renderer.
    std::vector<std::uint32_t> readPixels() const;

private:
    struct LayerTexture {
        const void* id;
        std::uint64_t version;
        SDL_Texture* texture;
    };
    static void startVideo();
    void release();
    void syncLayers(const std::vector<ScreenLayer>& layers);
    SDL_Texture* layerTexture(const ScreenLayer& layer);
    void draw(const PixelRect& area, const std::vector<ScreenLayer>& layers);
    void copyPart(SDL_Texture* texture, const ScreenLayer& layer, const PixelRect& part);

    int width_;
    int height_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool keepsPixels_ = false;
    std::vector<LayerTexture> layerTextures_;
    long presents_ = 0;
    long uploadedPixels_ = 0;
};

}  // namespace rt
