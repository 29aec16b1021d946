#pragma once
// The page arrows of the paging layouts: a button at the middle of the left or right edge showing
// an arrow picture, the backward one turned half round. An arrow that leads nowhere is dimmed and
// takes no pointer events.
#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"

namespace kit {

class LayoutArrow {
public:
    LayoutArrow() = delete;

    static constexpr double SIZE_POINTS = 40;
    static constexpr double PAD_FACTOR = 1.4;
    static constexpr double EDGE_POINTS = 10;
    static constexpr double LIVE_ALPHA = 0.8;
    static constexpr double INERT_ALPHA = 0.2;

    // Makes the arrow from the main program's picture `symbol`, puts it in front of what `parent`
    // holds and gives it the button's press feedback.
    static std::shared_ptr<rt::Sprite> create(const std::string& symbol, bool forward, rt::DisplayObjectContainer& parent);
    static void setLive(rt::Sprite& arrow, bool live);
};

}  // namespace kit
