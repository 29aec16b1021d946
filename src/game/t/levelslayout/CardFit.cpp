/*
 * Fits a card to the stage's width first, then shrinks both sides together if it is still too
 * tall.
 */
#include "src/game/t/levelslayout/CardFit.h"

#include <cmath>

#include "src/game/t/levelslayout/DesignPoints.h"
#include "src/layout/LayoutUtils.h"

namespace kit {

void CardFit::apply(rt::DisplayObject& card) {
    card.setScaleX(1);
    card.setScaleY(1);
    LayoutUtils::adjustWidthTo(card, DesignPoints::width() - 2 * DesignPoints::across(SIDE_POINTS));
    double hmax = std::trunc(DesignPoints::height() - DesignPoints::down(BAND_POINTS) * 2);
    if (card.height() > hmax) {
        // With a limit of 840, a card of 616 x 1000 gets k = 0.84 and ends at about 517 x 840.
        double k = hmax / card.height();
        card.setWidth(card.width() * k);
        card.setHeight(card.height() * k);
    }
}

}  // namespace kit
