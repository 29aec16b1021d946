#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/tween/Ease.h"

namespace rt {

// The properties a tween animates, in the order they are set on every step: {{"x", 10.0}, ...}.
using TweenValues = std::vector<std::pair<std::string, double>>;

struct TweenOptions {
    // Seconds to wait before the tween starts. A to-tween reads its start values only then, and
    // only then takes its properties over from the target's running tweens.
    double delay = 0;
    // Further plays after the first, each from the same start values; -1 plays forever.
    int repeat = 0;
    EaseFunction ease = Ease::quadOut;
    // Runs once after the last step has set the end values; never for a killed tween, nor for one
    // whose every property a later tween took over.
    std::function<void()> onComplete{};
    // Runs after every step that set values, the last one included.
    std::function<void()> onUpdate{};
};

}  // namespace rt
