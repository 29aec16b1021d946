/*
 * Bundles a spot, a tool and a free value into one event and copies it for dispatch on another
 * object.
 */
#include "src/modules/cure/CureEvent.h"

namespace kit {

CureEvent::CureEvent(std::string type, std::shared_ptr<CureItem> cureItem, std::shared_ptr<ToolItem> toolItem,
                     rt::Value data, bool bubbles, bool cancelable)
    : rt::Event(std::move(type), bubbles, cancelable),
      cureItem_(std::move(cureItem)),
      toolItem_(std::move(toolItem)),
      data_(std::move(data)) {}

// The copy points to the same spot and tool.
std::unique_ptr<rt::Event> CureEvent::clone() const {
    return std::make_unique<CureEvent>(type(), cureItem_, toolItem_, data_, bubbles(), cancelable());
}

}  // namespace kit
