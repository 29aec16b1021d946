/*
 * Holds no state: each call reads the density factor or the stage size from GameInfo, and
 * LayoutUtils does the conversion from screen pixels for each axis.
 */
#include "src/game/t/levelslayout/DesignPoints.h"

#include "src/layout/GameInfo.h"
#include "src/layout/LayoutUtils.h"

namespace kit {

double DesignPoints::across(double points) {
    return LayoutUtils::screenWidthToFlashWidth(points * GameInfo::dpiScaleFactor());
}

double DesignPoints::down(double points) {
    return LayoutUtils::screenHeightToFlashHeight(points * GameInfo::dpiScaleFactor());
}

double DesignPoints::width() { return GameInfo::stageOriginalWidth(); }

double DesignPoints::height() { return GameInfo::stageOriginalHeight(); }

}  // namespace kit
