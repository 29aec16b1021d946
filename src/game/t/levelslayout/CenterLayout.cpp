/*
 * Scales the first page to the design width less a margin and then centres it. The scaling must
 * come first, because the position is worked out from the scaled size: 760 units on an 800 stage
 * gives x = 20.
 */
#include "src/game/t/levelslayout/CenterLayout.h"

#include "src/layout/GameInfo.h"
#include "src/layout/LayoutUtils.h"

namespace kit {

void CenterLayout::layout(const std::vector<std::shared_ptr<PageItem>>& pages,
                          const std::vector<std::shared_ptr<LevelItem>>& levels) {
    LayoutBase::layout(pages, levels);
    _currentPage = firstPage();
    auto& ui = *_currentPage->ui();
    double margin = LayoutUtils::screenWidthToFlashWidth(MARGIN_POINTS * GameInfo::dpiScaleFactor());
    LayoutUtils::adjustWidthTo(ui, GameInfo::stageOriginalWidth() - margin);
    ui.setX(GameInfo::stageOriginalWidth() / 2 - ui.width() / 2);
    ui.setY(GameInfo::stageOriginalHeight() / 2 - ui.height() / 2);
    removeFurtherPages();
}

}  // namespace kit
