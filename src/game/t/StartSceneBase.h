#pragma once
// The title screen's behaviour: the figure fitted to the stage and stood on its bottom edge, the
// small buttons in a corner column, and a start button that works at once but stays faint until
// the main object announces that everything is set up, and then breathes.
#include <memory>

#include "runtime/input/MouseEvent.h"
#include "src/game/t/StartSceneUI.h"

namespace kit {

class StartSceneBase : public StartSceneUI {
public:
    static constexpr double FIGURE_HEIGHT = 0.8;
    static constexpr double FIGURE_MAX_WIDTH = 0.95;
    static constexpr double FAINT_ALPHA = 0.3;
    static constexpr double BREATHE_FACTOR = 1.2;

    // The screens are made by the concrete class's create(), which binds the art and runs init().
    explicit StartSceneBase(std::shared_ptr<rt::MovieClip> art) : StartSceneUI(std::move(art)) {}

protected:
    virtual void init();
    virtual void layoutUI();
    // Dispatches "t_startGame" on the screen.
    virtual void startGame();

private:
    void fitFigure();
    void onStart(rt::MouseEvent& e);
    void onRateMe(rt::MouseEvent& e);
    void onAllInitialized(rt::Event& e);
};

}  // namespace kit
