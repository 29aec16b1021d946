#pragma once
// Several pages, one shown at a time at the stage origin; arrows at the edges slide the next or
// the previous page in. Taps on the arrows while a slide runs are ignored.
#include <memory>

#include "runtime/core/Trackable.h"
#include "runtime/display/Sprite.h"
#include "runtime/input/MouseEvent.h"
#include "src/game/t/levelslayout/LayoutBase.h"

namespace kit {

class MultipleScenesLayout : public LayoutBase, public rt::Trackable {
public:
    static constexpr const char* ARROW_SYMBOL = "MultipleScenesLayout_next_C";
    static constexpr const char* TOO_FEW_PAGES = "该布局类型需设置多个选关页面！";
    static constexpr double SLIDE_SECONDS = 0.3;

    int type() const override;
    // Throws std::logic_error TOO_FEW_PAGES with fewer than two pages.
    void layout(const std::vector<std::shared_ptr<PageItem>>& pages,
                const std::vector<std::shared_ptr<LevelItem>>& levels) override;

    virtual void nextPage();
    virtual void previousPage();

    const std::shared_ptr<rt::Sprite>& nextButton() const { return nextBtn; }
    const std::shared_ptr<rt::Sprite>& previousButton() const { return previousBtn; }

protected:
    std::shared_ptr<rt::Sprite> nextBtn, previousBtn;
    std::shared_ptr<PageItem> _nextPage, _previousPage;

private:
    std::size_t currentIndex() const;
    bool sliding() const { return _nextPage || _previousPage; }
    // Slides `incoming` in from the side `direction` (+1: from the right) and the current page out.
    void slide(const std::shared_ptr<PageItem>& incoming, int direction);
    void slideEnded();
    void refreshButtons();
    void onNextClick(rt::MouseEvent& e);
    void onPreviousClick(rt::MouseEvent& e);
};

}  // namespace kit
