#pragma once
// Listens to pointer moves and releases on the stage while something is dragged, and stops
// listening when told or when it dies with its owner.
#include <memory>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"

namespace juice {

class StageFollower {
public:
    StageFollower() = default;
    ~StageFollower() { stop(); }
    StageFollower(const StageFollower&) = delete;
    StageFollower& operator=(const StageFollower&) = delete;

    // Follows the stage `anchor` is on (nothing when it is on none); a release listener is optional.
    void start(const rt::DisplayObject& anchor, rt::Listener onMove, rt::Listener onRelease = nullptr);
    void stop();

private:
    std::weak_ptr<rt::Stage> stage_;
    rt::ListenerId move_ = 0;
    rt::ListenerId release_ = 0;
};

}  // namespace juice
