#pragma once
// Dress-up with four category tabs over a changing item list: a tab slides the bar in afresh with
// the items of its category, an item goes on the figure with a sparkle, and a photo ends the level.
#include <memory>

#include "levels/frame/LevelFrame.h"
#include "runtime/display/MovieClip.h"

namespace lv {

class QK006 : public LevelFrame {
public:
    static constexpr double SLIDE_S = 0.3;

    QK006();

protected:
    void initMusics() override;
    void buildScene() override;

private:
    void setUpTab(const std::shared_ptr<rt::InteractiveObject>& button);
    void bindItems();
    void onTabClick(rt::MouseEvent& e);
    void slideBarIn();
    void onItemClick(rt::MouseEvent& e);

    std::shared_ptr<rt::MovieClip> levelAnimation;
    std::shared_ptr<rt::DisplayObjectContainer> bar_;
    std::shared_ptr<rt::MovieClip> list_;
    std::shared_ptr<rt::DisplayObjectContainer> figure_;
    std::shared_ptr<rt::DisplayObject> SavaBtn;
    int link = 0;
    double BtnMcX = 0;
};

}  // namespace lv
