/*
 * Stands the first page on the stage bottom and lets a page taller than the stage move vertically,
 * by dragging or by the scroll in refreshUI(). Both keep y between lowestY() and 0, and lowestY()
 * is worked out anew from the page's height at each call.
 */
#include "src/game/t/levelslayout/SkyscraperLayout.h"

#include <algorithm>

#include "runtime/tween/Tween.h"
#include "src/game/t/levelslayout/DesignPoints.h"
#include "src/game/t/levelslayout/LayoutTypes.h"
#include "src/layout/LayoutUtils.h"

namespace kit {

int SkyscraperLayout::type() const { return LayoutTypes::SKYSCRAPER; }

void SkyscraperLayout::layout(const std::vector<std::shared_ptr<PageItem>>& pages,
                              const std::vector<std::shared_ptr<LevelItem>>& levels) {
    LayoutBase::layout(pages, levels);
    _currentPage = firstPage();
    auto& page = *_currentPage->ui();
    LayoutUtils::adjustSize(page);
    page.setX(DesignPoints::width() / 2 - page.width() / 2);
    page.setY(lowestY());
    // A page that fits has y of 0 or more and gets no drag listener.
    if (page.y() < 0) page.addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SkyscraperLayout::onPagePress);
    removeFurtherPages();
}

double SkyscraperLayout::lowestY() const { return DesignPoints::height() - _currentPage->ui()->height(); }

void SkyscraperLayout::onPagePress(rt::MouseEvent&) {
    auto& page = *_currentPage->ui();
    double top = lowestY();
    // Zero width locks x. On an 800 stage a 2000 high page has top = -1200, so y may run from
    // -1200 to 0.
    page.startDrag(false, rt::Rectangle{page.x(), top, 0, -top});
    auto stage = page.stage();
    if (!stage) return;
    // Listening on the stage also catches a release outside the page.
    stage->addEventListener(rt::MouseEvent::MOUSE_UP, this, &SkyscraperLayout::onStageRelease);
    dragStage_ = stage;
}

void SkyscraperLayout::onStageRelease(rt::MouseEvent&) {
    _currentPage->ui()->stopDrag();
    if (auto stage = dragStage_.lock())
        stage->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &SkyscraperLayout::onStageRelease);
}

void SkyscraperLayout::refreshUI(const std::shared_ptr<LevelItem>& level) {
    const auto& page = _currentPage->ui();
    rt::Point p = level->ui()->localToGlobal({0, 0});
    if (auto parent = page->parent()) p = parent->globalToLocal(p);
    double y = std::min(page->y() + DesignPoints::height() / 2 - p.y, 0.0);
    // For a page shorter than the stage lowestY() is positive and wins here, so the page stays on
    // the bottom.
    y = std::max(y, lowestY());
    rt::TweenOptions options;
    options.delay = SCROLL_DELAY_SECONDS;
    rt::Tween::to(page, SCROLL_SECONDS, {{"y", y}}, options);
}

}  // namespace kit
