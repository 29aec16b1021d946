#pragma once
// Where the care tools show and take away their tips. The tips belong to each level (every
// content file has its own registry), so the level hands the module an implementation over its
// own tip manager; without one no tip is shown.
#include <memory>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace kit {

class CureTips {
public:
    virtual ~CureTips() = default;
    // maxTimes 0 shows it without limit.
    virtual void showTip(const std::string& name, const std::shared_ptr<rt::DisplayObject>& target,
                         const std::shared_ptr<rt::DisplayObject>& picture, int maxTimes, bool doNotShowAgain,
                         double delayMs) = 0;
    virtual void removeTip(const std::string& name) = 0;
};

}  // namespace kit
