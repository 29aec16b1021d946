#include "runtime/app/SdlPointerBridge.h"

namespace rt {

SdlPointerBridge::SdlPointerBridge(PointerInput& input, int screenWidth, int screenHeight, double scaleX,
                                   double scaleY)
    : input_(input), width_(screenWidth), height_(screenHeight), scaleX_(scaleX), scaleY_(scaleY) {}

int SdlPointerBridge::fingerId(const SDL_TouchFingerEvent& f) {
    // Pointer 0 is the mouse; finger ids are any 64-bit value.
    return 1 + int(static_cast<std::uint64_t>(f.fingerId) % 0x7FFFFFFE);
}

bool SdlPointerBridge::handle(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        input_.cancel();
        return true;
    }
    return handleMouse(event) || handleFinger(event);
}

bool SdlPointerBridge::handleMouse(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                input_.down(0, fromPixels(e.button.x, e.button.y));
            else
                input_.up(0, fromPixels(e.button.x, e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            input_.move(0, fromPixels(e.motion.x, e.motion.y));
            return true;
        default: return false;
    }
}

bool SdlPointerBridge::handleFinger(const SDL_Event& e) {
    switch (e.type) {
        case SDL_FINGERDOWN: input_.down(fingerId(e.tfinger), fromFinger(e.tfinger)); return true;
        case SDL_FINGERMOTION: input_.move(fingerId(e.tfinger), fromFinger(e.tfinger)); return true;
        case SDL_FINGERUP: input_.up(fingerId(e.tfinger), fromFinger(e.tfinger)); return true;
        default: return false;
    }
}

}  // namespace rt
