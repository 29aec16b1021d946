#pragma once
// One level card at a time in the middle of the stage, with arrows to the next and the previous
// card. Changing the card turns the old one away to one side and the new one in from the other,
// in depth. While a turn runs every other selection is dropped. A card turned away stays on the
// page, invisible, and takes no taps, so that a tap always reaches the card shown.
#include <memory>

#include "runtime/core/Trackable.h"
#include "runtime/display/Sprite.h"
#include "runtime/input/MouseEvent.h"
#include "src/game/t/levelslayout/LayoutBase.h"

namespace kit {

class CardLayout4002 : public LayoutBase, public rt::Trackable {
public:
    static constexpr const char* ARROW_SYMBOL = "CardLayout4002_next_C";
    static constexpr double TURN_DEGREES = 60;
    static constexpr double TURN_DEPTH = 300;
    static constexpr double TURN_SECONDS = 0.5;
    // How long the new card waits for the old one to start turning away.
    static constexpr double WAIT_SECONDS = 0.2;
    static constexpr double REFRESH_DELAY_MS = 0.5;

    int type() const override;
    void layout(const std::vector<std::shared_ptr<PageItem>>& pages,
                const std::vector<std::shared_ptr<LevelItem>>& levels) override;
    void refreshUI(const std::shared_ptr<LevelItem>& level) override;

    int currentLevelIndex() const { return _currentLevelIndex; }
    bool turning() const { return cardIsInEffect; }
    const std::shared_ptr<rt::Sprite>& nextButton() const { return nextBtn; }
    const std::shared_ptr<rt::Sprite>& previousButton() const { return previousBtn; }

protected:
    std::shared_ptr<rt::Sprite> nextBtn, previousBtn;
    int _currentLevelIndex = -1;
    bool cardIsInEffect = false;

private:
    void initUI();
    void setCurrentLevelIndex(int i);
    void turnAway(rt::MovieClip& card, bool forward);
    void turnIn(int i, bool forward, double wait);
    void cardEffectCompleted();
    void refreshButtons();
    void onNextClick(rt::MouseEvent& e);
    void onPreviousClick(rt::MouseEvent& e);
    static void setTappable(rt::MovieClip& card, bool tappable);
};

}  // namespace kit
