#pragma once
#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace rt {

// A vector drawing. It takes no pointer events itself: a hit on it goes to its container.
class Shape : public DisplayObject {
public:
    // Out of line on purpose: an object made by a content file's code must not carry code of that
    // file (the change callback, the shared-pointer bookkeeping), or it could not outlive the file.
    Shape();
    static std::shared_ptr<Shape> create();

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    bool contentHitTest(Point local) const override { return graphics_.hitTest(local); }

protected:
    Rectangle contentBounds(bool withStrokes) const override { return graphics_.bounds(withStrokes); }

private:
    Graphics graphics_;
};

}  // namespace rt
