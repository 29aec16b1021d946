#pragma once
// What the shell's screens tell the main flow, and the main object's one start-up notice.
#include <memory>
#include <string>

#include "runtime/core/Event.h"

namespace kit {

class GameBaseEvent : public rt::Event {
public:
    // Reserved to the shell: sent once by the main object when everything is set up.
    static constexpr const char* ALL_INITIALIZED = "t_allInitialized";
    static constexpr const char* START_GAME = "t_startGame";
    static constexpr const char* GO_BACK = "t_goBack";
    static constexpr const char* LEVEL_SELECTED = "t_levelSelected";

    explicit GameBaseEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable) {}

    std::unique_ptr<rt::Event> clone() const override {
        return std::make_unique<GameBaseEvent>(type(), bubbles(), cancelable());
    }
};

}  // namespace kit
