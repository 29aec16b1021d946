#pragma once
// The screen stack's operations: pages pushed onto and popped off a root container that shows
// them. The stack is an event source as well (see UIStackBase).
#include <memory>

#include "src/game/uistack/PushUIBase.h"

namespace rt {
class DisplayObjectContainer;
}

namespace kit {

class IUIStack {
public:
    virtual ~IUIStack() = default;

    virtual std::shared_ptr<rt::DisplayObjectContainer> root() const = 0;
    virtual void push(std::shared_ptr<PushUIBase> page, PushUIBase::Callback callback = nullptr) = 0;
    virtual std::shared_ptr<PushUIBase> pop(int count = 1, PushUIBase::Callback callback = nullptr) = 0;
    virtual void splice(int start, int deleteCount) = 0;
    virtual int length() const = 0;
};

}  // namespace kit
