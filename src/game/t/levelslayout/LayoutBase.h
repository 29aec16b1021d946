#pragma once
// What every layout shares: the lists it was given and the page it shows.
#include "src/game/t/levelslayout/ILayout.h"

namespace kit {

class LayoutBase : public ILayout {
public:
    // How far the card layouts put their page below the stage's top edge.
    static constexpr double CARD_PAGE_TOP_POINTS = 10;

    int type() const override { return 0; }
    void layout(const std::vector<std::shared_ptr<PageItem>>& pages,
                const std::vector<std::shared_ptr<LevelItem>>& levels) override;
    std::shared_ptr<PageItem> currentPage() const override { return _currentPage; }
    void refreshUI(const std::shared_ptr<LevelItem>&) override {}

protected:
    // The first page, which every layout shows first. Throws std::logic_error when the art has no
    // page.
    const std::shared_ptr<PageItem>& firstPage() const;
    // Takes every page but the first out of its parent.
    void removeFurtherPages() const;
    // The start of the card layouts: the first page becomes the current page, alone, at the left
    // edge and a little below the top, so that the cards clear the stage's top edge.
    void showCardPage();

    std::vector<std::shared_ptr<PageItem>> pages;
    std::vector<std::shared_ptr<LevelItem>> levels;
    std::shared_ptr<PageItem> _currentPage;
};

}  // namespace kit
