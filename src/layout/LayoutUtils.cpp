/*
 * Maps values between design stage and screen by simple proportion, and reshapes objects so that
 * the stage's uneven stretch cancels out. The stage scales and sizes are read from GameInfo on
 * every call, so nothing here goes stale; before init the sizes are NaN and the conversions return
 * NaN. The fitting methods set a uniform scale first and then correct one axis by the ratio of the
 * two stage scales. Named placements live apart from this, in one map shared by the whole process.
 */
#include "src/layout/LayoutUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "src/layout/GameInfo.h"

namespace kit {

namespace {

double sx() { return GameInfo::stageScaleX(); }
double sy() { return GameInfo::stageScaleY(); }
double designW() { return GameInfo::stageOriginalWidth(); }
double designH() { return GameInfo::stageOriginalHeight(); }
double screenW() { return GameInfo::screenWidth(); }
double screenH() { return GameInfo::screenHeight(); }

// Toward zero; a value without a number (the screen before measuring) gives 0.
int cutToInt(double v) {
    // NaN would pass through clamp unchanged, and casting it to int is undefined.
    if (std::isnan(v)) return 0;
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // The clamp comes before the cast because an out-of-range double has no defined int value: 3e9
    // becomes 2147483647.
    return static_cast<int>(std::trunc(std::clamp(v, lo, hi)));
}

void setScale(rt::DisplayObject& object, double scale) {
    object.setScaleX(scale);
    object.setScaleY(scale);
}

std::map<std::string, GameObjInfo>& placements() {
    static std::map<std::string, GameObjInfo> registry;
    return registry;
}

}  // namespace

// On a 960 wide design shown on 1920 pixels, screen x 480 becomes 960 * (480 / 1920) = 240.
double LayoutUtils::screenXToFlashX(double x) { return designW() * (x / screenW()); }
double LayoutUtils::screenYToFlashY(double y) { return designH() * y / screenH(); }
double LayoutUtils::screenWidthToFlashWidth(double w) { return w / screenW() * designW(); }
double LayoutUtils::screenHeightToFlashHeight(double h) { return h / screenH() * designH(); }
double LayoutUtils::flashXToScreenX(double x) { return x / designW() * screenW(); }
double LayoutUtils::flashYToScreenY(double y) { return y / designH() * screenH(); }
double LayoutUtils::flashWidthToScreenWidth(double w) { return w / designW() * screenW(); }
double LayoutUtils::flashHeightToScreenHeight(double h) { return h / designH() * screenH(); }

void LayoutUtils::adjustSize(rt::DisplayObject& object) {
    // With sx 2 and sy 1.5, a width of 100 becomes 75, which the stage shows as 150 pixels, the
    // same as 100 * 1.5. Both axes then appear stretched by the smaller scale.
    if (sx() > sy()) object.setWidth(object.width() * sy() / sx());
    else object.setHeight(object.height() * sx() / sy());
}

void LayoutUtils::resetSize(rt::DisplayObject& object) {
    // Must take the same branch as adjustSize to be its inverse: 75 / 1.5 * 2 is 100 again. On an
    // object that was not adjusted it enlarges instead.
    if (sx() > sy()) object.setWidth(object.width() / sy() * sx());
    else object.setHeight(object.height() / sx() * sy());
}

void LayoutUtils::adjustWidthTo(rt::DisplayObject& object, double width) {
    // Back to scale 1 so that width() gives the unscaled size; an earlier scale then has no effect
    // on the result.
    setScale(object, 1);
    // The negated test also catches NaN, and it keeps a zero width out of the division below.
    if (!(object.width() > 0)) return;
    setScale(object, width / object.width());
    // The width stays as asked and only the height gives way. With sx 2 and sy 1.5, 200 x 100
    // becomes 200 x 133.3, shown as 400 x 200 pixels.
    object.setHeight(object.height() * sx() / sy());
}

void LayoutUtils::adjustHeightTo(rt::DisplayObject& object, double height) {
    setScale(object, 1);
    if (!(object.height() > 0)) return;
    setScale(object, height / object.height());
    object.setWidth(object.width() * sy() / sx());
}

void LayoutUtils::adjustSizeToRec(rt::DisplayObject& object, const rt::Rectangle& rect) {
    // Bounds in the object's own coordinates do not depend on its present position or scale.
    rt::Rectangle bounds = object.getBounds(&object);
    if (bounds.isEmpty()) return;
    // The smaller ratio fits both sides: 100 x 50 into 200 x 200 takes min(2, 4) = 2. adjustSize
    // then only shrinks an axis, so the object still fits.
    setScale(object, std::min(rect.width / bounds.width, rect.height / bounds.height));
    adjustSize(object);
    double shownW = object.width(), shownH = object.height();
    // The axes may differ after adjustSize, so each has its own factor for converting the
    // registration offset. If the bounds start at -50 and kx is 2, x moves right by 100 to bring
    // the left edge into place.
    double kx = shownW / bounds.width, ky = shownH / bounds.height;
    object.setX(rect.x + (rect.width - shownW) / 2 - bounds.left() * kx);
    object.setY(rect.y + (rect.height - shownH) / 2 - bounds.top() * ky);
}

int LayoutUtils::getStateTop(int margin) { return -margin; }
int LayoutUtils::getStateLeft(int margin) { return -margin; }
int LayoutUtils::getStateBottom(int margin) { return cutToInt(screenH() - margin); }
int LayoutUtils::getStateRight(int margin) { return cutToInt(screenW() - margin); }
int LayoutUtils::getStateCenterX(int margin) { return cutToInt(screenW() / 2 - margin); }
int LayoutUtils::getStateCenterY(int margin) { return cutToInt(screenH() / 2 - margin); }

void LayoutUtils::setGameObjInfo(const std::string& name, double offsetX, double offsetY, double scale,
                                 double rotation) {
    placements()[name] = GameObjInfo{cutToInt(offsetX), cutToInt(offsetY), scale, cutToInt(rotation)};
}

std::optional<GameObjInfo> LayoutUtils::getGameObjInfo(const std::string& name) {
    auto found = placements().find(name);
    if (found == placements().end()) return std::nullopt;
    return found->second;
}

void LayoutUtils::setConfigInfo(rt::DisplayObject& object, const std::string& name) {
    auto info = getGameObjInfo(name);
    if (!info) throw std::logic_error("LayoutUtils::setConfigInfo: no placement registered under '" + name + "'");
    object.setX(info->offsetX);
    object.setY(info->offsetY);
    setScale(object, info->scale);
    // Position and scale are overwritten but rotation accumulates, so applying a placement of 30
    // degrees twice turns the object by 60.
    object.setRotation(object.rotation() + info->rotation);
}

}  // namespace kit
