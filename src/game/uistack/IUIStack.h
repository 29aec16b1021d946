#pragma once
// The screen stack's operations: pages pushed onto and popped off a root container that shows
// them. A stack is an event source as well; the runtime's dispatcher is the event interface.
#include <memory>

#include "runtime/core/EventDispatcher.h"
#include "src/game/uistack/PushUIBase.h"

namespace rt {
class DisplayObjectContainer;
}

namespace kit {

class IUIStack : public rt::EventDispatcher {
public:
    virtual std::shared_ptr<rt::DisplayObjectContainer> root() const = 0;
    virtual void push(std::shared_ptr<PushUIBase> page, PushUIBase::Callback callback = nullptr) = 0;
    virtual std::shared_ptr<PushUIBase> pop(int count = 1, PushUIBase::Callback callback = nullptr) = 0;
    virtual void splice(int start, int deleteCount) = 0;
    virtual int length() const = 0;
    // The listed page at `position` (0 = bottom), or nothing outside the list.
    virtual std::shared_ptr<PushUIBase> pageAt(int position) const = 0;
};

}  // namespace kit
