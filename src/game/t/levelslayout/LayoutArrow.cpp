/*
 * Builds an arrow as a sprite around a centred bitmap, sizes and places it by the design stage,
 * and switches it between live and inert. The caller adds the click listener.
 */
#include "src/game/t/levelslayout/LayoutArrow.h"

#include "runtime/display/Bitmap.h"
#include "src/MainLibrary.h"
#include "src/game/t/levelslayout/DesignPoints.h"
#include "src/layout/GameInfo.h"
#include "src/property/PropertyManager.h"
#include "src/property/core/ButtonProperty.h"

namespace kit {

std::shared_ptr<rt::Sprite> LayoutArrow::create(const std::string& symbol, bool forward,
                                                rt::DisplayObjectContainer& parent) {
    auto picture = rt::Bitmap::create(MainLibrary::library().createBitmapData(symbol), true);
    // Centred on the arrow's origin, so that the turn and the press feedback happen about the middle.
    double half = forward ? -0.5 : 0.5;
    // Turned by 180 degrees, the picture extends left and up from its own position, so the offset
    // changes sign: 60 wide, it sits at x = -30 forward and +30 backward.
    if (!forward) picture->setRotation(180);
    picture->setX(half * picture->width());
    picture->setY(half * picture->height());
    auto arrow = rt::Sprite::create();
    arrow->addChild(picture);

    double factor = GameInfo::isPad() ? PAD_FACTOR : 1;
    double w = DesignPoints::across(SIZE_POINTS) * factor, h = DesignPoints::down(SIZE_POINTS) * factor;
    arrow->setWidth(w);
    arrow->setHeight(h);
    // The origin is the arrow's middle, hence w / 2: 40 wide with a 10 edge gives 30 from either
    // side.
    double inset = w / 2 + DesignPoints::across(EDGE_POINTS);
    arrow->setX(forward ? DesignPoints::width() - inset : inset);
    arrow->setY(DesignPoints::height() / 2);
    parent.addChild(arrow);
    PropertyManager::addProperty(arrow, std::make_shared<ButtonProperty>());
    return arrow;
}

void LayoutArrow::setLive(rt::Sprite& arrow, bool live) {
    arrow.setMouseEnabled(live);
    arrow.setMouseChildren(live);
    arrow.setAlpha(live ? LIVE_ALPHA : INERT_ALPHA);
}

}  // namespace kit
