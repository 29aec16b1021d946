#pragma once
// Conversions between design units and screen pixels, and corrections that undo the stage's
// uneven stretch on single objects so that pictures keep their proportions. Everything reads the
// measured device of GameInfo: sx and sy are its stage scales, W x H the design size and
// SW x SH the screen size in pixels.
//
// Also a registry of named placements (GameObjInfo) that can be applied to objects by name.
#include <optional>
#include <string>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Geometry.h"
#include "src/layout/GameObjInfo.h"

namespace kit {

class LayoutUtils {
public:
    static double screenXToFlashX(double x);
    static double screenYToFlashY(double y);
    static double screenWidthToFlashWidth(double w);
    static double screenHeightToFlashHeight(double h);
    static double flashXToScreenX(double x);
    static double flashYToScreenY(double y);
    static double flashWidthToScreenWidth(double w);
    static double flashHeightToScreenHeight(double h);

    // Shrinks the axis that the stage stretches more, so the object looks as drawn.
    static void adjustSize(rt::DisplayObject& object);
    // Undoes adjustSize.
    static void resetSize(rt::DisplayObject& object);
    // Scales the object uniformly to `width` design units, then corrects its height for the stretch.
    // An object without size keeps scale 1.
    static void adjustWidthTo(rt::DisplayObject& object, double width);
    // Scales the object uniformly to `height` design units, then corrects its width for the stretch.
    static void adjustHeightTo(rt::DisplayObject& object, double height);
    // Fits the object into the rectangle, corrected for the stretch and centred whatever its
    // registration point. An object without size is left as it is.
    static void adjustSizeToRec(rt::DisplayObject& object, const rt::Rectangle& rect);

    // Edges and centre of the screen, in screen pixels, moved in by `margin` and cut to integers.
    static int getStateTop(int margin = 0);
    static int getStateLeft(int margin = 0);
    static int getStateBottom(int margin = 0);
    static int getStateRight(int margin = 0);
    static int getStateCenterX(int margin = 0);
    static int getStateCenterY(int margin = 0);

    // Replaces the placement stored under the name; fractions of the integer fields are cut off.
    static void setGameObjInfo(const std::string& name, double offsetX = 0, double offsetY = 0, double scale = 1,
                               double rotation = 0);
    static std::optional<GameObjInfo> getGameObjInfo(const std::string& name);
    // Places the object as stored under the name (its rotation is added to the object's). Throws
    // std::logic_error for a name without a placement.
    static void setConfigInfo(rt::DisplayObject& object, const std::string& name);
};

}  // namespace kit
