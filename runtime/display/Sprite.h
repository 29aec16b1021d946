#pragma once
#include <memory>
#include <optional>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"

namespace rt {

// A container with its own vector drawing (painted below its children) that can be dragged.
class Sprite : public DisplayObjectContainer {
public:
    // Out of line on purpose: an object made by a content file's code must not carry code of that
    // file (the change callback, the shared-pointer bookkeeping), or it could not outlive the file.
    Sprite();
    static std::shared_ptr<Sprite> create();

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    // Ask for the hand cursor (same as useHandCursor).
    bool buttonMode() const { return useHandCursor(); }
    void setButtonMode(bool v) { setUseHandCursor(v); }

    // Makes this sprite follow the pointer until stopDrag() (or another sprite's startDrag): with
    // lockCenter its origin jumps under the pointer, otherwise it keeps its offset to it. `bounds`,
    // in the parent's space, limits where its origin may go; a width or height of 0 fixes that axis.
    void startDrag(bool lockCenter = false, std::optional<Rectangle> bounds = std::nullopt);
    // Ends the drag when this sprite is the one dragged.
    void stopDrag();

    bool contentHitTest(Point local) const override { return graphics_.hitTest(local); }

protected:
    Rectangle contentBounds(bool withStrokes) const override { return graphics_.bounds(withStrokes); }

private:
    Graphics graphics_;
};

}  // namespace rt
