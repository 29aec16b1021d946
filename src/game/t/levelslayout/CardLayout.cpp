/*
 * Lays the level cards out in a row and moves the page so that the chosen card sits in the middle.
 * placeCards() records each card's full size and place, and later animations start their sums from
 * that record. Drags, taps on other cards and refreshes all end in setCurrentLevelIndex(), which
 * slides the page and rescales the cards.
 */
#include "src/game/t/levelslayout/CardLayout.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Scheduler.h"
#include "runtime/tween/Tween.h"
#include "src/game/t/levelslayout/CardFit.h"
#include "src/game/t/levelslayout/DesignPoints.h"
#include "src/game/t/levelslayout/LayoutTypes.h"

namespace kit {

int CardLayout::type() const { return LayoutTypes::CARD; }

void CardLayout::layout(const std::vector<std::shared_ptr<PageItem>>& pages,
                        const std::vector<std::shared_ptr<LevelItem>>& levels) {
    LayoutBase::layout(pages, levels);
    showCardPage();
    placeCards();
    // Reads cardsInfo, so the cards must have been placed before.
    setCurrentLevelIndex(0);
    _currentPage->ui()->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &CardLayout::pageMouseEventsHandler);
}

void CardLayout::placeCards() {
    cardsInfo.clear();
    double runningX = 0;
    for (const auto& level : levels) {
        auto& card = *level->ui();
        CardFit::apply(card);
        card.setY(DesignPoints::height() / 2);
        // A card's x is its centre. Cards 616 wide with a gap of 2 get centres at 308, 926 and
        // 1544.
        card.setX(runningX + card.width() / 2);
        runningX = card.x() + card.width() / 2 + DesignPoints::across(GAP_POINTS);
        // Taken while the card has its full size; entry i belongs to levels[i].
        cardsInfo.push_back({card.width(), card.height(), card.x(), card.y()});
        // The top priority lets this handler see a tap before listeners of lower priority, so it
        // can hold the tap back from them.
        card.addEventListener(rt::MouseEvent::CLICK, this, &CardLayout::levelUIClickHandler,
                              rt::EventDispatcher::MAX_PRIORITY);
    }
}

// An index outside the list is ignored. Only the chosen card and its direct neighbours are
// animated; the others keep the size they have.
void CardLayout::setCurrentLevelIndex(int i) {
    if (i < 0 || i >= static_cast<int>(levels.size())) return;
    _currentLevelIndex = i;
    // The page moves opposite to the card's place: on a stage 640 wide, a card centred at 926
    // needs the page at 320 - 926 = -606.
    rt::Tween::to(_currentPage->ui(), PAGE_SECONDS, {{"x", DesignPoints::width() / 2 - cardsInfo[i].x}});
    showCard(i, 1, 1);
    if (i + 1 < static_cast<int>(levels.size())) showCard(i + 1, NEIGHBOUR_SCALE, NEIGHBOUR_ALPHA);
    if (i > 0) showCard(i - 1, NEIGHBOUR_SCALE, NEIGHBOUR_ALPHA);
}

// A smaller card keeps its bottom edge where the full-size card has it.
void CardLayout::showCard(int i, double scale, double alpha) {
    const CardInfo& info = cardsInfo[i];
    // For h = 400 and a scale of 0.9 the centre drops by 20 and the half height becomes 180, so
    // the bottom edge stays 200 below the original centre.
    double y = info.y + (1 - scale) / 2 * info.h;
    rt::Tween::to(levels[i]->ui(), CARD_SECONDS,
                  {{"width", scale * info.w}, {"height", scale * info.h}, {"y", y}, {"alpha", alpha}});
}

void CardLayout::pageMouseEventsHandler(rt::MouseEvent& e) {
    if (e.type() == rt::MouseEvent::MOUSE_DOWN)
        startPageDrag(e);
    else
        endPageDrag(e);
}

void CardLayout::startPageDrag(const rt::MouseEvent& press) {
    const auto& page = _currentPage->ui();
    startDragPoint = {press.stageX(), press.stageY()};
    // A snap animation still running would go on setting the page's x against the pointer.
    rt::Tween::killTweensOf(page.get());
    double w = DesignPoints::width();
    double left = w / 4 - page->width();
    // With w = 640 and a page 1800 wide, x can run from -1640 to 480, so part of the row stays in
    // view at both ends. The zero height keeps the page from moving vertically.
    page->startDrag(false, rt::Rectangle{left, page->y(), 3 * w / 4 - left, 0});
    // Remembered so that the listeners come off the same stage they were added to, even if the
    // page has left it by then.
    dragStage_ = page->stage();
    listenToStage(true);
}

void CardLayout::endPageDrag(const rt::MouseEvent& end) {
    _currentPage->ui()->stopDrag();
    listenToStage(false);
    // Measured from press to release in both directions; a move of 6 across and 8 down is exactly
    // 10 and still counts as a tap. The click handler reads this flag afterwards.
    isDragged = std::hypot(end.stageX() - startDragPoint.x, end.stageY() - startDragPoint.y) > DRAG_DISTANCE;
    checkDragResult();
}

void CardLayout::listenToStage(bool on) {
    auto stage = dragStage_.lock();
    if (!stage) return;
    for (const char* type : {rt::MouseEvent::MOUSE_UP, rt::MouseEvent::MOUSE_OUT}) {
        if (on)
            stage->addEventListener(type, this, &CardLayout::pageMouseEventsHandler);
        else
            stage->removeEventListener(type, this, &CardLayout::pageMouseEventsHandler);
    }
}

// Steps by one card at most. With the middle at 320, a centre left of 280 moves on, one right of
// 360 moves back, and anything between, or a pull past either end of the row, returns the current
// card to the middle.
void CardLayout::checkDragResult() {
    const auto& card = levels[_currentLevelIndex]->ui();
    double c = card->localToGlobal({0, 0}).x;
    double middle = DesignPoints::width() / 2;
    int last = static_cast<int>(levels.size()) - 1;
    if (c < middle - SNAP_DISTANCE && _currentLevelIndex < last)
        setCurrentLevelIndex(_currentLevelIndex + 1);
    else if (c > middle + SNAP_DISTANCE && _currentLevelIndex > 0)
        setCurrentLevelIndex(_currentLevelIndex - 1);
    else
        setCurrentLevelIndex(_currentLevelIndex);
}

void CardLayout::levelUIClickHandler(rt::MouseEvent& e) {
    if (isDragged) return;
    auto card = std::find_if(levels.begin(), levels.end(),
                             [&](const auto& level) { return level->ui().get() == e.currentTarget(); });
    if (card == levels.end()) return;
    int i = static_cast<int>(card - levels.begin());
    // A tap on the middle card is left alone, so that the card's other listeners receive it.
    if (i == _currentLevelIndex) return;
    e.stopImmediatePropagation();
    setCurrentLevelIndex(i);
}

void CardLayout::refreshUI(const std::shared_ptr<LevelItem>& level) {
    auto found = std::find(levels.begin(), levels.end(), level);
    if (found == levels.end()) return;
    int k = static_cast<int>(found - levels.begin());
    // The callback may fire after this layout is gone, so the life token is checked before this is
    // used.
    rt::setTimeout([this, k, life = lifeToken()] {
        if (!life.expired()) setCurrentLevelIndex(k);
    }, REFRESH_DELAY_MS);
}

}  // namespace kit
