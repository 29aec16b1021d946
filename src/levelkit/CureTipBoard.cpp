/*
 * Passes the care module's tip calls on to the static TipManager and keeps no state of its own.
 */
#include "src/levelkit/CureTipBoard.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "src/levelkit/TipManager.h"

namespace kit {

void CureTipBoard::showTip(const std::string& name, const std::shared_ptr<rt::DisplayObject>& target,
                           const std::shared_ptr<rt::DisplayObject>& picture, int maxTimes, bool doNotShowAgain,
                           double delayMs) {
    // The registry counts whole milliseconds; a negative wait is no wait.
    double ms = std::clamp(delayMs, 0.0, static_cast<double>(INT32_MAX));
    // The clamp must precede this cast, which needs an int32 value: -5 gives 0, 249.6 gives 250,
    // and 0.4 gives 0, which shows the tip at once.
    auto delay = static_cast<std::int32_t>(std::lround(ms));
    TipManager::showTip(name, target, picture, maxTimes, doNotShowAgain, delay);
}

void CureTipBoard::removeTip(const std::string& name) { TipManager::removeTip(name); }

}  // namespace kit
