/*
 * Stacks the level cards hidden at mid-stage and shows one by tweened turns. layout() builds the
 * arrows, then selects card 0; arrow clicks and refreshUI() go through the same
 * setCurrentLevelIndex(), which starts both turns and blocks further selections until the incoming
 * one completes. _currentLevelIndex is -1 until the first selection.
 */
#include "src/game/t/levelslayout/CardLayout4002.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/core/Scheduler.h"
#include "runtime/tween/Tween.h"
#include "src/game/t/levelslayout/CardFit.h"
#include "src/game/t/levelslayout/DesignPoints.h"
#include "src/game/t/levelslayout/LayoutArrow.h"
#include "src/game/t/levelslayout/LayoutTypes.h"

namespace kit {

int CardLayout4002::type() const { return LayoutTypes::CARD4002; }

void CardLayout4002::layout(const std::vector<std::shared_ptr<PageItem>>& pages,
                            const std::vector<std::shared_ptr<LevelItem>>& levels) {
    LayoutBase::layout(pages, levels);
    showCardPage();
    for (const auto& level : levels) {
        auto& card = *level->ui();
        CardFit::apply(card);
        card.setX(DesignPoints::width() / 2);
        card.setY(DesignPoints::height() / 2);
        card.setVisible(false);
    }
    // The arrows must exist before the first selection, because setCurrentLevelIndex() ends in
    // refreshButtons(), which dereferences both.
    initUI();
    setCurrentLevelIndex(0);
}

void CardLayout4002::initUI() {
    const auto& page = _currentPage->ui();
    rt::PerspectiveProjection projection;
    projection.projectionCenter = {DesignPoints::width() / 2, DesignPoints::height() / 2};
    page->setPerspectiveProjection(projection);
    auto parent = page->parent();
    if (!parent) throw std::logic_error("the first level-select page must be in the screen's art");
    // The arrows go into the page's parent, not the page, so the projection set on the page leaves
    // them alone.
    nextBtn = LayoutArrow::create(ARROW_SYMBOL, true, *parent);
    nextBtn->addEventListener(rt::MouseEvent::CLICK, this, &CardLayout4002::onNextClick);
    previousBtn = LayoutArrow::create(ARROW_SYMBOL, false, *parent);
    previousBtn->addEventListener(rt::MouseEvent::CLICK, this, &CardLayout4002::onPreviousClick);
    refreshButtons();
}

void CardLayout4002::setCurrentLevelIndex(int i) {
    // The range check also absorbs steps past either end, such as -1 from card 0, and the 0
    // selected when there are no levels.
    if (cardIsInEffect || i < 0 || i >= static_cast<int>(levels.size()) || i == _currentLevelIndex) return;
    bool forward = _currentLevelIndex < i;
    double wait = 0;
    if (_currentLevelIndex >= 0) {
        turnAway(*levels[_currentLevelIndex]->ui(), forward);
        // The new card starts 0.2 s late and turns for 0.5 s, so a change takes 0.7 s; the first
        // card has no wait.
        wait = WAIT_SECONDS;
    }
    turnIn(i, forward, wait);
    cardIsInEffect = true;
    // The index moves on as the turn starts, so the arrows already match the incoming card while
    // it is still turning.
    _currentLevelIndex = i;
    refreshButtons();
}

void CardLayout4002::turnAway(rt::MovieClip& card, bool forward) {
    setTappable(card, false);
    rt::Tween::to(card.self<rt::MovieClip>(), TURN_SECONDS,
                  {{"rotationY", forward ? -TURN_DEGREES : TURN_DEGREES},
                   {"x", forward ? DesignPoints::width() : 0.0},
                   {"z", TURN_DEPTH},
                   {"alpha", 0.0}});
}

void CardLayout4002::turnIn(int i, bool forward, double wait) {
    const auto& card = levels[i]->ui();
    card->setVisible(true);
    setTappable(*card, true);
    // Going forward, the old card leaves for x = width at -60 degrees while the new one starts
    // from x = 0 at +60. Setting all four values also overwrites the pose an earlier turnAway()
    // left.
    card->setRotationY(forward ? TURN_DEGREES : -TURN_DEGREES);
    card->setX(forward ? 0 : DesignPoints::width());
    card->setZ(TURN_DEPTH);
    card->setAlpha(0);
    rt::TweenOptions options;
    options.delay = wait;
    // This completion alone lifts the block on selections; the life token stops it from touching a
    // destroyed layout.
    options.onComplete = [this, life = lifeToken()] {
        if (!life.expired()) cardEffectCompleted();
    };
    rt::Tween::to(card, TURN_SECONDS, {{"rotationY", 0.0}, {"x", DesignPoints::width() / 2}, {"z", 0.0}, {"alpha", 1.0}},
                  options);
}

void CardLayout4002::cardEffectCompleted() { cardIsInEffect = false; }

void CardLayout4002::refreshButtons() {
    int last = static_cast<int>(levels.size()) - 1;
    bool none = _currentLevelIndex < 0;
    LayoutArrow::setLive(*nextBtn, none || _currentLevelIndex < last);
    LayoutArrow::setLive(*previousBtn, none || _currentLevelIndex > 0);
}

void CardLayout4002::onNextClick(rt::MouseEvent&) { setCurrentLevelIndex(_currentLevelIndex + 1); }

void CardLayout4002::onPreviousClick(rt::MouseEvent&) { setCurrentLevelIndex(_currentLevelIndex - 1); }

void CardLayout4002::refreshUI(const std::shared_ptr<LevelItem>& level) {
    auto found = std::find(levels.begin(), levels.end(), level);
    if (found == levels.end()) return;
    int k = static_cast<int>(found - levels.begin());
    rt::setTimeout([this, k, life = lifeToken()] {
        if (!life.expired()) setCurrentLevelIndex(k);
    }, REFRESH_DELAY_MS);
}

// A card turned away lies at alpha 0 beside or over the card shown; it must not catch a tap meant
// for that card.
void CardLayout4002::setTappable(rt::MovieClip& card, bool tappable) {
    card.setMouseEnabled(tappable);
    card.setMouseChildren(tappable);
}

}  // namespace kit
