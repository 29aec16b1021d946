#pragma once
// One tall page standing on the bottom of the stage. A page taller than the stage is dragged up
// and down between its top edge on the stage top and its bottom edge on the stage bottom; each
// refresh scrolls the first uncompleted level to mid-height.
#include <memory>

#include "runtime/core/Trackable.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"
#include "src/game/t/levelslayout/LayoutBase.h"

namespace kit {

class SkyscraperLayout : public LayoutBase, public rt::Trackable {
public:
    static constexpr double SCROLL_SECONDS = 0.8;
    static constexpr double SCROLL_DELAY_SECONDS = 0.5;

    int type() const override;
    void layout(const std::vector<std::shared_ptr<PageItem>>& pages,
                const std::vector<std::shared_ptr<LevelItem>>& levels) override;
    void refreshUI(const std::shared_ptr<LevelItem>& level) override;

private:
    // The page's y with its bottom edge on the stage bottom; below 0 for a tall page.
    double lowestY() const;
    void onPagePress(rt::MouseEvent& e);
    void onStageRelease(rt::MouseEvent& e);

    std::weak_ptr<rt::Stage> dragStage_;
};

}  // namespace kit
