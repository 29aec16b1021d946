/*
 * Arranges the level cards in a centred grid with no row to drag. gridFor() picks rows and columns
 * from the card count and the stage's orientation, placeCards() fits the cards and packs them from
 * the origin, and layout() shifts the finished block to the middle of the stage.
 */
#include "src/game/t/levelslayout/CardLayout4001.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "src/game/t/levelslayout/DesignPoints.h"
#include "src/game/t/levelslayout/LayoutTypes.h"
#include "src/layout/LayoutUtils.h"

namespace kit {

int CardLayout4001::type() const { return LayoutTypes::CARD4001; }

void CardLayout4001::layout(const std::vector<std::shared_ptr<PageItem>>& pages,
                            const std::vector<std::shared_ptr<LevelItem>>& levels) {
    // Checked before anything is laid out: with no cards, gridFor() would get zero rows on an
    // upright stage and divide by zero.
    if (levels.empty()) throw std::logic_error(NO_CARDS);
    LayoutBase::layout(pages, levels);
    showCardPage();
    rt::Point size = placeCards(gridFor(static_cast<int>(levels.size())));
    // The same shift goes to each card, so a short last row stays aligned with the left of the
    // block.
    double dx = (DesignPoints::width() - size.x) / 2, dy = (DesignPoints::height() - size.y) / 2;
    for (const auto& level : levels) {
        level->ui()->setX(level->ui()->x() + dx);
        level->ui()->setY(level->ui()->y() + dy);
    }
}

// Needs n of at least 1. Five cards give 3 rows of 2 columns on an upright or square stage, and 2
// rows of 3 columns on a wide one; the columns are rounded up so that all cards find a cell.
CardLayout4001::Grid CardLayout4001::gridFor(int n) {
    int rows = (n + 1) / 2;
    if (DesignPoints::height() < DesignPoints::width()) rows = n <= 3 ? 1 : 2;
    return {rows, (n + rows - 1) / rows};
}

rt::Point CardLayout4001::placeCards(const Grid& grid) {
    double availableHeight = std::trunc(DesignPoints::height() - 2 * DesignPoints::down(BAND_POINTS));
    double rowHeight = std::trunc(availableHeight / grid.rows);
    // The gap comes out of the row's share, so the rows and their gaps together stay within the
    // available height.
    double heightLimit = std::trunc(rowHeight - DesignPoints::down(GAP_POINTS));
    double availableWidth = std::trunc(DesignPoints::width() - 2 * DesignPoints::across(SIDE_POINTS));
    double columnWidth = std::trunc(availableWidth / grid.columns);
    double widthLimit = std::trunc(columnWidth - DesignPoints::across(GAP_POINTS));

    int n = static_cast<int>(levels.size());
    double y = 0, widest = 0;
    for (int row = 0; row < grid.rows; ++row) {
        double x = 0, tallest = 0;
        // The second condition ends the last row early when the cards run out.
        for (int column = 0; column < grid.columns && row * grid.columns + column < n; ++column) {
            auto& card = *levels[row * grid.columns + column]->ui();
            fitCard(card, widthLimit, heightLimit);
            card.setX(x + card.width() / 2);
            card.setY(y + card.height() / 2);
            // The next row starts below the tallest card here, not at a fixed row height.
            tallest = std::trunc(std::max(tallest, card.height()));
            x += card.width() + DesignPoints::across(GAP_POINTS);
        }
        // Each x ends with one gap too many, which is taken off here; the same is done for y on
        // return.
        widest = std::max(widest, x - DesignPoints::across(GAP_POINTS));
        y += tallest + DesignPoints::down(GAP_POINTS);
    }
    return {widest, y - DesignPoints::down(GAP_POINTS)};
}

// Fits the card along one axis and then only shrinks it, both scales together, until it is within
// both limits. With limits of 300 x 200, a card fitted to 300 x 400 is halved to 150 x 200.
void CardLayout4001::fitCard(rt::DisplayObject& card, double widthLimit, double heightLimit) {
    if (DesignPoints::height() > DesignPoints::width())
        LayoutUtils::adjustWidthTo(card, widthLimit);
    else
        LayoutUtils::adjustHeightTo(card, heightLimit);
    auto scaleBy = [&card](double k) {
        card.setScaleX(card.scaleX() * k);
        card.setScaleY(card.scaleY() * k);
    };
    if (card.height() > heightLimit) scaleBy(heightLimit / card.height());
    // Measured after the height step; shrinking further here cannot break the height limit again.
    if (card.width() > widthLimit) scaleBy(widthLimit / card.width());
}

}  // namespace kit
