#pragma once
// One page, scaled as a whole to the design width less a margin of 10 points on each side and
// centred on the stage; the other pages are dropped. The page keeps its proportions on the
// stretched stage, so its buttons need no correction of their own.
#include "src/game/t/levelslayout/LayoutBase.h"
#include "src/game/t/levelslayout/LayoutTypes.h"

namespace kit {

class CenterLayout : public LayoutBase {
public:
    // Points left free beside the page, both sides together.
    static constexpr double MARGIN_POINTS = 20;

    int type() const override { return LayoutTypes::CENTER; }
    void layout(const std::vector<std::shared_ptr<PageItem>>& pages,
                const std::vector<std::shared_ptr<LevelItem>>& levels) override;
};

}  // namespace kit
