/*
 * Shows one page of several and slides between neighbours with a pair of tweens. nextPage() and
 * previousPage() record the incoming page in _nextPage or _previousPage; a set pointer marks a
 * running slide, and slideEnded() makes that page current and clears both.
 */
#include "src/game/t/levelslayout/MultipleScenesLayout.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/tween/Tween.h"
#include "src/game/t/levelslayout/DesignPoints.h"
#include "src/game/t/levelslayout/LayoutArrow.h"
#include "src/game/t/levelslayout/LayoutTypes.h"

namespace kit {

int MultipleScenesLayout::type() const { return LayoutTypes::MULTIPLE_SCENE; }

void MultipleScenesLayout::layout(const std::vector<std::shared_ptr<PageItem>>& pages,
                                  const std::vector<std::shared_ptr<LevelItem>>& levels) {
    // Checked before anything is stored or hidden, so a failed call leaves the layout and the
    // pages as they were.
    if (pages.size() < 2) throw std::logic_error(TOO_FEW_PAGES);
    LayoutBase::layout(pages, levels);
    // The other pages are hidden rather than removed, because a later slide needs them in the
    // tree.
    for (const auto& page : pages) page->ui()->setVisible(false);
    _currentPage = firstPage();
    auto& first = *_currentPage->ui();
    first.setX(0);
    first.setY(0);
    first.setVisible(true);
    auto parent = first.parent();
    if (!parent) throw std::logic_error("the first level-select page must be in the screen's art");
    nextBtn = LayoutArrow::create(ARROW_SYMBOL, true, *parent);
    nextBtn->addEventListener(rt::MouseEvent::CLICK, this, &MultipleScenesLayout::onNextClick);
    previousBtn = LayoutArrow::create(ARROW_SYMBOL, false, *parent);
    previousBtn->addEventListener(rt::MouseEvent::CLICK, this, &MultipleScenesLayout::onPreviousClick);
    refreshButtons();
}

std::size_t MultipleScenesLayout::currentIndex() const {
    return std::find(pages.begin(), pages.end(), _currentPage) - pages.begin();
}

void MultipleScenesLayout::nextPage() {
    std::size_t i = currentIndex();
    if (sliding() || i + 1 >= pages.size()) return;
    _nextPage = pages[i + 1];
    slide(_nextPage, 1);
}

void MultipleScenesLayout::previousPage() {
    std::size_t i = currentIndex();
    if (sliding() || i == 0) return;
    _previousPage = pages[i - 1];
    slide(_previousPage, -1);
}

void MultipleScenesLayout::slide(const std::shared_ptr<PageItem>& incoming, int direction) {
    double w = DesignPoints::width();
    const auto& in = incoming->ui();
    // On an 800 wide stage, direction 1 moves the incoming page from 800 to 0 and the current one
    // from 0 to -800; direction -1 mirrors both.
    in->setX(direction * w);
    in->setY(0);
    in->setVisible(true);
    rt::Tween::to(in, SLIDE_SECONDS, {{"x", 0.0}, {"y", 0.0}});
    rt::TweenOptions options;
    options.onComplete = [this, life = lifeToken()] {
        if (!life.expired()) slideEnded();
    };
    // Both tweens last equally long, so one completion handler, on the outgoing page, serves for
    // the pair.
    rt::Tween::to(_currentPage->ui(), SLIDE_SECONDS, {{"x", -direction * w}}, options);
}

void MultipleScenesLayout::slideEnded() {
    // The old page must be hidden before _currentPage changes, and the arrows refreshed after it,
    // since currentIndex() looks that page up.
    _currentPage->ui()->setVisible(false);
    _currentPage = _nextPage ? _nextPage : _previousPage;
    _nextPage.reset();
    _previousPage.reset();
    refreshButtons();
}

void MultipleScenesLayout::refreshButtons() {
    std::size_t i = currentIndex();
    LayoutArrow::setLive(*nextBtn, i + 1 < pages.size());
    LayoutArrow::setLive(*previousBtn, i > 0);
}

void MultipleScenesLayout::onNextClick(rt::MouseEvent&) { nextPage(); }

void MultipleScenesLayout::onPreviousClick(rt::MouseEvent&) { previousPage(); }

}  // namespace kit
