#include "runtime/app/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace rt {
namespace {

// The tests run with SDL's dummy driver; the window must open, take pixels and present on it.
TEST(Window, OpensUploadsAndPresentsWithoutADisplay) {
    Window w("test", 64, 48);
    EXPECT_EQ(w.width(), 64);
    EXPECT_FALSE(w.driver().empty());
    std::vector<unsigned char> pixels(64 * 48 * 4, 0x80);
    w.upload(pixels.data(), 64 * 4, {{0, 0, 64, 48}, {10, 10, 5, 5}});
    w.present();
}

TEST(Window, AnUnknownDriverFallsBackToOffscreen) {
    const char* before = SDL_getenv("SDL_VIDEODRIVER");
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    {
        Window w("test", 32, 32);
        EXPECT_EQ(w.driver(), "offscreen");
    }
    if (saved)
        setenv("SDL_VIDEODRIVER", saved->c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    SDL_ResetHints();
}

}  // namespace
}  // namespace rt
