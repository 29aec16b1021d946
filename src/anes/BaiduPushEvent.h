#pragma once
#include "src/anes/ExtensionEvent.h"

namespace kit {

// Events of the push-notification extension; their types are whatever the extension reports.
class BaiduPushEvent : public ExtensionEvent {
public:
    using ExtensionEvent::ExtensionEvent;
    std::unique_ptr<rt::Event> clone() const override {
        return std::make_unique<BaiduPushEvent>(type(), data(), bubbles(), cancelable());
    }
};

}  // namespace kit
