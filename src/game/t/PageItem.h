#pragma once
// One page of level buttons in the level-select art.
#include <memory>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/MovieClip.h"

namespace kit {

class PageItem : public rt::EventDispatcher {
public:
    explicit PageItem(std::shared_ptr<rt::MovieClip> ui) : ui_(std::move(ui)) {}

    const std::shared_ptr<rt::MovieClip>& ui() const { return ui_; }

private:
    std::shared_ptr<rt::MovieClip> ui_;
};

}  // namespace kit
