#pragma once
// The popup shown over a finished level: home leaves the level, replay restarts it, next goes on
// (dimmed and inert on the last level), close only closes. Only the first tap after a show
// counts, so a double tap, or a tap during the closing animation, acts once.
#include <memory>

#include "runtime/input/MouseEvent.h"
#include "src/game/t/WellDoneUI.h"

namespace kit {

class WellDoneBase : public WellDoneUI {
public:
    static constexpr const char* PROPERTY_ID = "t_wellDone";
    static constexpr double POPUP_SCALE = 0.7;
    static constexpr double DISABLED_ALPHA = 0.4;

    // The popups are made by the concrete class's create(), which adds the art and runs init().
    explicit WellDoneBase(std::shared_ptr<rt::Sprite> art) : WellDoneUI(std::move(art)) {}

    // Call on a popup owned by a shared_ptr.
    virtual void show();
    virtual void close();
    bool shown() const { return shown_; }

protected:
    virtual void init();

private:
    void onButton(rt::MouseEvent& e);
    void setNextEnabled(bool enabled);
    static void sendToLevel(const char* type);

    bool shown_ = false;
    bool takesTaps_ = false;
};

}  // namespace kit
