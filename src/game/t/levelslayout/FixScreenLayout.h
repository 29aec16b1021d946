#pragma once
// One page, shown as drawn at the origin of the art; the other pages are dropped.
#include "src/game/t/levelslayout/LayoutBase.h"
#include "src/game/t/levelslayout/LayoutTypes.h"

namespace kit {

class FixScreenLayout : public LayoutBase {
public:
    int type() const override { return LayoutTypes::FIX_SCREEN; }
    void layout(const std::vector<std::shared_ptr<PageItem>>& pages,
                const std::vector<std::shared_ptr<LevelItem>>& levels) override;
};

}  // namespace kit
