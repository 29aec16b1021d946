#pragma once
// The fruit tray on the counter: a press on one of its fruits ("tool_" + N) is reported with
// "click_Tray_Handler"; currentTray is the fruit pressed.
#include <memory>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/input/MouseEvent.h"

namespace juice {

class MCTrayUI : public rt::Sprite {
public:
    static constexpr const char* SYMBOL = "QK_ToolTray_001";
    static constexpr const char* CLICK_TRAY = "click_Tray_Handler";
    static constexpr double HEIGHT_SHARE = 0.77;

    static std::shared_ptr<MCTrayUI> create();

    std::shared_ptr<rt::Sprite> ui;
    const std::shared_ptr<rt::MovieClip>& currentTray() const { return _currentTray; }

private:
    void build();
    void click_Tray(rt::MouseEvent& event);

    std::shared_ptr<rt::MovieClip> _currentTray;
};

}  // namespace juice
