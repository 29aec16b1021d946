/*
 * Keeps the first page, makes it visible at 0, 0 without changing its scale, and takes the others
 * out of their parents.
 */
#include "src/game/t/levelslayout/FixScreenLayout.h"

namespace kit {

void FixScreenLayout::layout(const std::vector<std::shared_ptr<PageItem>>& pages,
                             const std::vector<std::shared_ptr<LevelItem>>& levels) {
    LayoutBase::layout(pages, levels);
    _currentPage = firstPage();
    const auto& ui = _currentPage->ui();
    ui->setVisible(true);
    ui->setX(0);
    ui->setY(0);
    removeFurtherPages();
}

}  // namespace kit
