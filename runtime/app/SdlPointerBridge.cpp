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
    if (takesTheFingerAway(event)) {
        input_.cancel();
        return true;
    }
    return handleMouse(event) || handleFinger(event);
}

// The window no longer in front of the finger: it lost the focus, was hidden or minimised, or the
// app went to the background (a phone's call, its home button). No lift may ever come for the press.
bool SdlPointerBridge::takesTheFingerAway(const SDL_Event& e) {
    if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_DIDENTERBACKGROUND) return true;
    if (e.type != SDL_WINDOWEVENT) return false;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: return true;
        default: return false;
    }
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
    if (e.type != SDL_FINGERDOWN && e.type != SDL_FINGERMOTION && e.type != SDL_FINGERUP) return false;
    if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
    int id = fingerId(e.tfinger);
    Point at = fromFinger(e.tfinger);
    if (e.type == SDL_FINGERDOWN)
        input_.down(id, at);
    else if (e.type == SDL_FINGERMOTION)
        input_.move(id, at);
    else
        input_.up(id, at);
    return true;
}

}  // namespace rt
