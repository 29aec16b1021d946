#pragma once
// Two effects of the juice bar: the shake of something refused, and the squash and stretch of the
// running juicer (one loop at a time).
#include <memory>

#include "runtime/display/DisplayObject.h"

namespace juice {

class ScaleTweenCoral {
public:
    static constexpr double JOLT_DELAY_S = 0.1;
    static constexpr double JOLT_S = 0.18;
    static constexpr double SETTLE_S = 0.2;
    static constexpr double SQUASH_S = 0.15;

    static ScaleTweenCoral& instance();

    // The item twitches right and a little up again and again from where it stands, and after
    // (repeatCount + 1) tenths of a second settles back there. A later position tween on the item
    // takes over from the twitching.
    void shakeTween(const std::shared_ptr<rt::DisplayObject>& item, int repeatCount = 100);
    // Squashes and stretches the target about the size it has now, until removeScaleTween.
    void onScaleY(const std::shared_ptr<rt::DisplayObject>& target);
    // Ends the loop and gives the target back the whole-number size it had at its start.
    void removeScaleTween();

private:
    void squash(bool wide);

    std::weak_ptr<rt::DisplayObject> target_;
    int height_ = 0;
    int width_ = 0;
};

}  // namespace juice
