/*
 * Stores the page and level lists for the derived layouts and supplies their shared page steps. A
 * derived layout() must call this one first, since the helpers read the stored pages.
 */
#include "src/game/t/levelslayout/LayoutBase.h"

#include <stdexcept>

#include "runtime/display/DisplayObjectContainer.h"
#include "src/game/t/levelslayout/DesignPoints.h"

namespace kit {

void LayoutBase::layout(const std::vector<std::shared_ptr<PageItem>>& pages,
                        const std::vector<std::shared_ptr<LevelItem>>& levels) {
    this->pages = pages;
    this->levels = levels;
}

const std::shared_ptr<PageItem>& LayoutBase::firstPage() const {
    if (pages.empty()) throw std::logic_error("the level-select art has no page_1 to lay out");
    return pages.front();
}

void LayoutBase::removeFurtherPages() const {
    // Index 0 is the page kept. Removed pages stay listed in `pages`, and one without a parent is
    // skipped.
    for (std::size_t i = 1; i < pages.size(); ++i) {
        const auto& ui = pages[i]->ui();
        if (auto parent = ui->parent()) parent->removeChild(ui);
    }
}

void LayoutBase::showCardPage() {
    _currentPage = firstPage();
    _currentPage->ui()->setX(0);
    _currentPage->ui()->setY(DesignPoints::down(CARD_PAGE_TOP_POINTS));
    removeFurtherPages();
}

}  // namespace kit
