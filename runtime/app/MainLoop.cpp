/*
 * Keeps the scheduler's clock in step with real time while a window is open. A pass handles
 * pending input, advances the clock, shows the changes if a frame ran, and sleeps until the next
 * frame is due or an event arrives. A quit event ends it.
 */
#include "runtime/app/MainLoop.h"

#include <algorithm>

#include "runtime/core/ErrorContainment.h"
#include "runtime/core/Scheduler.h"

namespace rt {

MainLoop::MainLoop(Window& window, StageRenderer& renderer, std::function<void(const SDL_Event&)> onEvent)
    : window_(window), renderer_(renderer), onEvent_(std::move(onEvent)) {
    renderer_.renderEachFrame();
}

double MainLoop::realMs() const {
    // Converting to double before dividing keeps fractions of a millisecond.
    return double(SDL_GetPerformanceCounter()) * 1000.0 / double(SDL_GetPerformanceFrequency());
}

bool MainLoop::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) return false;
        // The program's own errors in answer to input end here; the loop goes on.
        if (onEvent_) ErrorContainment::guard([&] { onEvent_(e); });
    }
    return true;
}

bool MainLoop::show() {
    const std::vector<PixelRect> uploads = renderer_.takeUploads();
    const std::vector<PixelRect> changed = renderer_.takeScreenChanges();
    if (changed.empty()) return false;
    const BitmapData& frame = renderer_.frameBuffer();
    window_.upload(frame.data(), frame.stride(), uploads);
    window_.presentChanged(changed, renderer_.layers());
    return true;
}

void MainLoop::run() {
    Scheduler& clock = Scheduler::instance();
    renderer_.render();
    show();
    // The clock's time is the real time plus this offset, which grows only when the clock has to lag.
    double offset = clock.now() - realMs();
    double lastFrameAt = realMs();
    while (pollEvents()) {
        const double target = realMs() + offset;
        const double reached = std::min(target, clock.now() + MAX_CATCH_UP_MS);
        // After a long stall the clock moves by the cap only, and the rest is forgiven. With a cap
        // of 100, a clock at 1000 and a target of 1500, it reaches 1100 and offset drops by 400.
        offset -= target - reached;
        const auto frames = clock.frameCount();
        clock.advanceTo(reached);
        if (clock.frameCount() != frames) {
            show();
            lastFrameAt = realMs();
        }
        // At 25 frames a second, with 15 ms gone since the last frame, this gives 25 ms. A late
        // frame makes it negative, hence the clamp to 0 below.
        const double wait = 1000.0 / clock.frameRate() - (realMs() - lastFrameAt);
        // The null pointer leaves the waking event in the queue for pollEvents.
        SDL_WaitEventTimeout(nullptr, std::max(0, int(wait)));
    }
}

}  // namespace rt
