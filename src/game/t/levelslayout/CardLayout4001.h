#pragma once
// Every level card at once in a still grid centred on the stage: two rows on a landscape stage
// (one for up to three cards), two columns on a portrait one. Every row starts at the same left
// edge; the grid is centred by its widest row, so that a short last row cannot push the full rows
// above it off the stage.
#include "src/game/t/levelslayout/LayoutBase.h"

namespace kit {

class CardLayout4001 : public LayoutBase {
public:
    static constexpr double BAND_POINTS = 40;
    static constexpr double SIDE_POINTS = 20;
    static constexpr double GAP_POINTS = 10;
    static constexpr const char* NO_CARDS = "CardLayout4001 needs at least one level clip on page_1";

    int type() const override;
    // Throws std::logic_error NO_CARDS without level items, since a grid of no cells has no size.
    void layout(const std::vector<std::shared_ptr<PageItem>>& pages,
                const std::vector<std::shared_ptr<LevelItem>>& levels) override;

    struct Grid {
        int rows, columns;
    };
    // The grid for n cards on the current design stage.
    static Grid gridFor(int n);

private:
    // Places the cards row by row from the page origin; returns the grid's width (of its widest
    // row) and height.
    rt::Point placeCards(const Grid& grid);
    static void fitCard(rt::DisplayObject& card, double widthLimit, double heightLimit);
};

}  // namespace kit
