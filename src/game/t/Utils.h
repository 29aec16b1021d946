#pragma once
// The corner column of the shell screens: small buttons sized alike, the first kept inside the
// margins of the stage quadrant the art put it in, the others stacked below it, and the two
// cross-promotion buttons joined to it when they sit in the same quadrant.
//
// Lengths in points are converted to design units with the device's density, so the column is
// the same size on every screen; the device metrics (GameInfo::init) must be set before the
// first use, which fixes the button size for the run. Positions are taken as buttons' centres.
#include <memory>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace kit {

class Utils {
public:
    Utils() = delete;

    using Buttons = std::vector<std::shared_ptr<rt::DisplayObject>>;

    // 50 points (75 on pads) across and down, in design units.
    static double BUTTON_W();
    static double BUTTON_H();

    // Sizes every button to BUTTON_W x BUTTON_H, clamps the first into its quadrant's margins and
    // stacks the others downwards from it. An empty list does nothing.
    static void layoutButtons(const Buttons& buttons);
    // Joins the promotion buttons to the column laid out by layoutButtons, or gives them a column
    // of their own; when either is missing, nothing moves. Without column buttons the two are
    // placed as if the column were empty: the mini-game starts a column, the app wall joins it in
    // the same quadrant and stands alone elsewhere.
    static void layoutMiniGameAndAppStore(Buttons buttons, const std::shared_ptr<rt::DisplayObject>& miniGame,
                                          const std::shared_ptr<rt::DisplayObject>& appStore);

    // 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left; the centre lines count as right
    // and bottom.
    static int quadrant(const rt::DisplayObject& object);

private:
    static void clampFirst(rt::DisplayObject& first, std::size_t count);
};

}  // namespace kit
