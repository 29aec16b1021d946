#pragma once
// Dress-up on a fixed grid of item buttons, a row per category: an item goes on the figure with a
// sparkle, and a photo ends the level.
#include <memory>

#include "levels/frame/LevelFrame.h"
#include "runtime/display/MovieClip.h"

namespace lv {

class QK012 : public LevelFrame {
public:
    // Rows of the grid, in the order of the figure's parts obj_1 to obj_4.
    static constexpr const char* CATEGORY_LETTERS = "abcd";
    static constexpr int ITEMS_PER_CATEGORY = 5;

    QK012();

protected:
    void initMusics() override;
    void buildScene() override;

private:
    void onItemClick(rt::MouseEvent& e);

    std::shared_ptr<rt::MovieClip> RenMc;
    std::shared_ptr<rt::DisplayObjectContainer> figure_;
    int link = 0;
};

}  // namespace lv
