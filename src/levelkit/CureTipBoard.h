#pragma once
// The care module's tips shown through the level's own tip registry, so that a picked-up tool's
// hint belongs to the level that shows it and goes when that level's content unloads.
//
//   cure->tips = std::make_shared<CureTipBoard>();
#include <memory>
#include <string>

#include "src/modules/cure/CureTips.h"

namespace kit {

class CureTipBoard : public CureTips {
public:
    void showTip(const std::string& name, const std::shared_ptr<rt::DisplayObject>& target,
                 const std::shared_ptr<rt::DisplayObject>& picture, int maxTimes, bool doNotShowAgain,
                 double delayMs) override;
    void removeTip(const std::string& name) override;
};

}  // namespace kit
