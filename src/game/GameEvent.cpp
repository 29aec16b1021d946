/*
 * Adds a data value to the runtime's event; clone passes it on with the type and both flags.
 */
#include "src/game/GameEvent.h"

namespace kit {

GameEvent::GameEvent(std::string type, rt::Value data, bool bubbles, bool cancelable)
    : rt::Event(std::move(type), bubbles, cancelable), data_(std::move(data)) {}

std::unique_ptr<rt::Event> GameEvent::clone() const {
    return std::make_unique<GameEvent>(type(), data_, bubbles(), cancelable());
}

}  // namespace kit
