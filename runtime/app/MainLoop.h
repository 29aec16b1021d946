#pragma once
// The game's one thread: SDL events in, the clock advanced to the real time (which runs the frames
// that fell due: per-frame events, timelines, tweens and the stage's repaint), the repainted
// rectangles uploaded and the window presented, 60 frames a second. A frame that changed nothing
// uploads and presents nothing.
#include <functional>

#include <SDL.h>

#include "runtime/app/Window.h"
#include "runtime/render/StageRenderer.h"

namespace rt {

class MainLoop {
public:
    // Stops the clock from racing through every missed frame after a long stall (a debugger, a
    // suspended machine): the clock then lags the real time instead.
    static constexpr double MAX_CATCH_UP_MS = 250;

    // `onEvent` hears every SDL event except the one that closes the window.
    MainLoop(Window& window, StageRenderer& renderer, std::function<void(const SDL_Event&)> onEvent);

    // Returns when the window is closed.
    void run();
    // Uploads what was repainted since the last call and presents it; false (and no work) when
    // nothing was.
    bool show();

private:
    bool pollEvents();
    double realMs() const;

    Window& window_;
    StageRenderer& renderer_;
    std::function<void(const SDL_Event&)> onEvent_;
};

}  // namespace rt
