#pragma once
// One registered hint: what it points at, how it is shown and what is needed to take it away.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/Scheduler.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Geometry.h"

namespace kit {

struct TipData {
    static constexpr const char* UI_TIP = "uiTip";
    static constexpr const char* JUMP_TIP = "jumpTip";

    std::string name;
    std::string type;
    // Weak: a hint never keeps the level's scene alive.
    std::weak_ptr<rt::DisplayObject> target;
    // The hint picture of a picture tip, owned by the record until it fades out.
    std::shared_ptr<rt::DisplayObject> tip;
    std::int32_t showTime = 0;
    // Where a hopping target stood when it began to hop.
    std::optional<rt::Point> data;
    rt::Delay delayTimer;
};

}  // namespace kit
