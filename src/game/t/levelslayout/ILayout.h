#pragma once
// How the level-select screen arranges its pages and level buttons. The screen calls layout()
// once, while it is built; the layout picks the page shown first there. refreshUI() gets the first
// uncompleted level at every screen refresh that finds one, for layouts that bring it into view.
#include <memory>
#include <vector>

#include "src/game/t/LevelItem.h"
#include "src/game/t/PageItem.h"

namespace kit {

class ILayout {
public:
    virtual ~ILayout() = default;

    virtual int type() const = 0;
    // `levels` in level order: index 0 is level 1.
    virtual void layout(const std::vector<std::shared_ptr<PageItem>>& pages,
                        const std::vector<std::shared_ptr<LevelItem>>& levels) = 0;
    // None before layout().
    virtual std::shared_ptr<PageItem> currentPage() const = 0;
    virtual void refreshUI(const std::shared_ptr<LevelItem>& level) = 0;
};

}  // namespace kit
