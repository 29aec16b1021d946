#pragma once
// Named hints over objects of a level: a picture placed on a target's centre (optionally after a
// delay and for a limited time) or the target itself hopping. Names can be silenced for the rest
// of the registry's life or, through the persistent flag "TIP__" + name, for good.
//
// The registry is class-wide state of the level kit, which every content file links on its own,
// so each loaded level has its own, empty at load and gone at unload.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/DisplayObject.h"
#include "src/levelkit/TipData.h"

namespace kit {

class TipManager {
public:
    static constexpr const char* UI_TIP = TipData::UI_TIP;
    static constexpr const char* JUMP_TIP = TipData::JUMP_TIP;
    static constexpr const char* FLAG_PREFIX = "TIP__";

    static void showTip(const std::string& name, std::shared_ptr<rt::DisplayObject> target,
                        std::shared_ptr<rt::DisplayObject> tip, std::int32_t showTime = 0,
                        bool doNotShowAgain = false, std::int32_t delay = 0);
    static void removeTip(const std::string& name, bool neverShowAgain = false);
    static void removeAllTip();
    static void jumpTip(const std::string& name, std::shared_ptr<rt::DisplayObject> target,
                        std::int32_t showTime = 0, bool doNotShowAgain = false);

private:
    static bool refused(const std::string& name);
    static void show(const std::shared_ptr<TipData>& data);
    static void showPicture(TipData& data);
    static void startHops(TipData& data);
    static void takeAway(TipData& data);
    static void fadeOut(const std::shared_ptr<rt::DisplayObject>& tip);
};

}  // namespace kit
