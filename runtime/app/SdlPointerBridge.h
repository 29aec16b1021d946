#pragma once
// SDL's mouse and touch events turned into the stage's pointer input, from screen pixels to design
// units (the inverse of the per-axis stage stretch). The mouse is pointer 0; each finger brings its
// own id. Mouse events that SDL makes up from touches, and touches it makes up from the mouse,
// are dropped, so a tap counts once. Whatever takes the window away from a finger (focus lost,
// hidden, minimised, the app sent to the background) cancels the press.
#include <SDL.h>

#include "runtime/input/PointerInput.h"

namespace rt {

class SdlPointerBridge {
public:
    // `scaleX`/`scaleY`: screen pixels per design unit.
    SdlPointerBridge(PointerInput& input, int screenWidth, int screenHeight, double scaleX, double scaleY);

    // True when the event was one of pointer input (and was passed on).
    bool handle(const SDL_Event& event);

private:
    Point fromPixels(double x, double y) const { return {x / scaleX_, y / scaleY_}; }
    Point fromFinger(const SDL_TouchFingerEvent& f) const { return fromPixels(f.x * width_, f.y * height_); }
    static int fingerId(const SDL_TouchFingerEvent& f);
    static bool takesTheFingerAway(const SDL_Event& event);
    bool handleMouse(const SDL_Event& event);
    bool handleFinger(const SDL_Event& event);

    PointerInput& input_;
    int width_;
    int height_;
    double scaleX_;
    double scaleY_;
};

}  // namespace rt
