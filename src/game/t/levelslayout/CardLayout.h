#pragma once
// The level cards in one row on the first page: the middle card full size, its neighbours at 90 %
// and dimmed. Dragging the row sideways snaps it by at most one card; a tap on a neighbour brings
// it to the middle instead of entering its level; a refresh brings the first uncompleted level to
// the middle.
#include <memory>
#include <vector>

#include "runtime/core/Trackable.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"
#include "src/game/t/levelslayout/LayoutBase.h"

namespace kit {

class CardLayout : public LayoutBase, public rt::Trackable {
public:
    static constexpr double GAP_POINTS = 2;
    static constexpr double NEIGHBOUR_SCALE = 0.9;
    static constexpr double NEIGHBOUR_ALPHA = 0.7;
    static constexpr double PAGE_SECONDS = 0.5;
    static constexpr double CARD_SECONDS = 0.6;
    // Stage units the pointer must move for a press to count as a drag.
    static constexpr double DRAG_DISTANCE = 10;
    // Stage units the middle card must be pulled off centre to move on to its neighbour.
    static constexpr double SNAP_DISTANCE = 40;
    static constexpr double REFRESH_DELAY_MS = 0.5;

    // A card's place and full size in the page's space.
    struct CardInfo {
        double w, h, x, y;
    };

    int type() const override;
    void layout(const std::vector<std::shared_ptr<PageItem>>& pages,
                const std::vector<std::shared_ptr<LevelItem>>& levels) override;
    void refreshUI(const std::shared_ptr<LevelItem>& level) override;

    int currentLevelIndex() const { return _currentLevelIndex; }
    const std::vector<CardInfo>& cards() const { return cardsInfo; }

protected:
    bool isDragged = false;
    rt::Point startDragPoint;
    int _currentLevelIndex = 0;
    std::vector<CardInfo> cardsInfo;

private:
    void placeCards();
    void setCurrentLevelIndex(int i);
    void showCard(int i, double scale, double alpha);
    void checkDragResult();
    void levelUIClickHandler(rt::MouseEvent& e);
    void pageMouseEventsHandler(rt::MouseEvent& e);
    void startPageDrag(const rt::MouseEvent& press);
    void endPageDrag(const rt::MouseEvent& end);
    void listenToStage(bool on);

    std::weak_ptr<rt::Stage> dragStage_;
};

}  // namespace kit
