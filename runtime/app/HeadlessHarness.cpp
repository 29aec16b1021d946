/*
 * Drives a stage without a window by moving the shared scheduler's clock, and renders the picture
 * on request for capture.
 */
#include "runtime/app/HeadlessHarness.h"

#include "runtime/core/Scheduler.h"
#include "runtime/render/PngFile.h"

namespace rt {

HeadlessHarness::HeadlessHarness(std::shared_ptr<Stage> stage, int screenWidth, int screenHeight)
    : renderer_(stage, screenWidth, screenHeight), pointer_(stage) {
    renderer_.renderEachFrame();
}

void HeadlessHarness::runFrames(int count) { Scheduler::instance().advanceFrames(count); }

void HeadlessHarness::advance(double ms) { Scheduler::instance().advance(ms); }

const BitmapData& HeadlessHarness::frame() {
    renderer_.render();
    // Without layers the renderer's own buffer is returned uncopied. A composed picture is kept in
    // a member so the reference outlives the call; the next composed one overwrites it.
    if (renderer_.layers().empty()) return renderer_.frameBuffer();
    composed_ = renderer_.composedFrame();
    return composed_;
}

void HeadlessHarness::capture(const std::string& pngPath) { PngFile::write(frame(), pngPath); }

}  // namespace rt
