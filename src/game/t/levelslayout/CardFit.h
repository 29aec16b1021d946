#pragma once
// The size of a big level card: as wide as the stage less a margin on each side, and no taller
// than the stage less a band above and below.
#include "runtime/display/DisplayObject.h"

namespace kit {

class CardFit {
public:
    CardFit() = delete;

    static constexpr double SIDE_POINTS = 12;
    static constexpr double BAND_POINTS = 60;

    // Resets the card's scale first, so that a card is fitted the same however it was scaled.
    static void apply(rt::DisplayObject& card);
};

}  // namespace kit
