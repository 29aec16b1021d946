#pragma once
#include "runtime/display/DisplayObject.h"

namespace rt {

// A display object that can be the target of pointer events. With mouseEnabled off it takes none
// itself: what it paints lets the pointer through to whatever lies below.
class InteractiveObject : public DisplayObject {
public:
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    // Asks for a pointing-hand cursor while the pointer is over the object (where there is a cursor).
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }

private:
    bool mouseEnabled_ = true;
    bool useHandCursor_ = false;
};

}  // namespace rt
