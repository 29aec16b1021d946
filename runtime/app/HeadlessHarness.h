#pragma once
// The game without a window, for CI, tests and anyone checking a build without a display: frames
// run on the virtual clock, pointer input is synthetic (stage points or named objects), and the
// frame can be captured as a PNG.
#include <memory>
#include <string>

#include "runtime/display/Stage.h"
#include "runtime/input/PointerDriver.h"
#include "runtime/render/StageRenderer.h"

namespace rt {

class HeadlessHarness {
public:
    HeadlessHarness(std::shared_ptr<Stage> stage, int screenWidth, int screenHeight);

    // Runs `count` frames (with the timers due in between); each repaints what changed.
    void runFrames(int count);
    // Runs the clock `ms` milliseconds on.
    void advance(double ms);

    PointerDriver& pointer() { return pointer_; }
    StageRenderer& renderer() { return renderer_; }
    // The screen as it stands now, changes since the last frame included, layers composed.
    const BitmapData& frame();
    // Writes frame() as a PNG; throws std::runtime_error naming the path when it cannot.
    void capture(const std::string& pngPath);

private:
    StageRenderer renderer_;
    PointerDriver pointer_;
    BitmapData composed_{1, 1};
};

}  // namespace rt
