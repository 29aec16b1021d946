/*
 * Keeps the size of a promotion button in points and converts it to design units whenever width or
 * height is asked for. Subclasses implement layout, usually through fitToSquare, and setIconSize
 * calls it so that the content follows a new size.
 */
#include "src/modules/ad/PromotionSquare.h"

#include "src/layout/GameInfo.h"
#include "src/layout/LayoutUtils.h"
#include "src/property/PropertyManager.h"
#include "src/property/effect/ExcludeSnapshotProperty.h"

namespace kit {

namespace {
constexpr std::uint32_t DEBUG_GREY = 0x999999;
constexpr double DEBUG_ALPHA = 0.8;
}  // namespace

// A size of 0 gives 75 on a pad and 50 elsewhere; 45 stays 45.
PromotionSquare::PromotionSquare(int iconSize)
    : _iconSize(iconSize > 0 ? iconSize : GameInfo::isPad() ? DEFAULT_PAD_ICON_SIZE : DEFAULT_ICON_SIZE) {
    setVisible(false);
}

void PromotionSquare::setIconSize(int size) {
    if (size == _iconSize) return;
    _iconSize = size;
    layout();
}

// Points times the dpi factor are converted by screen width here and by screen height in height(),
// so the two results can differ for the same icon size.
double PromotionSquare::width() const {
    return LayoutUtils::screenWidthToFlashWidth(_iconSize * GameInfo::dpiScaleFactor());
}

double PromotionSquare::height() const {
    return LayoutUtils::screenHeightToFlashHeight(_iconSize * GameInfo::dpiScaleFactor());
}

void PromotionSquare::excludeFromSnapshots() {
    PropertyManager::addProperty(self<PromotionSquare>(), std::make_shared<ExcludeSnapshotProperty>());
}

void PromotionSquare::showDebugSquare() {
    graphics().beginFill(DEBUG_GREY, DEBUG_ALPHA);
    // For an icon size of 50 the square runs from -25 to 25 on both axes, without the conversion
    // that width() makes.
    graphics().drawRect(-_iconSize / 2.0, -_iconSize / 2.0, _iconSize, _iconSize);
    graphics().endFill();
    setVisible(true);
}

// Uses the button's own width and height, not the object's. A width of 80 puts the left edge at
// -40, which centres an object whose origin is its top-left corner.
void PromotionSquare::fitToSquare(rt::DisplayObject& object) const {
    object.setWidth(width());
    object.setHeight(height());
    object.setX(-width() / 2);
    object.setY(-height() / 2);
}

}  // namespace kit
