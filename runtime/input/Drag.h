#pragma once
// The one drag in progress: a sprite following the pointer. It refers to the sprite weakly and
// ends by itself when the sprite dies. Pointer input moves it (follow) on every pointer move, unless
// the code domain that started the drag is frozen (the sprite then stays where it is).
#include <memory>
#include <optional>

#include "runtime/core/TrackedRef.h"
#include "runtime/display/Geometry.h"

namespace rt {

class Sprite;
class Stage;

class Drag {
public:
    static Drag& instance();

    // Starting a drag ends the one in progress. See Sprite::startDrag.
    void start(const std::shared_ptr<Sprite>& target, bool lockCenter, std::optional<Rectangle> bounds);
    // Ends the drag if `target` is the sprite dragged (any drag for nullptr).
    void stop(const Sprite* target = nullptr);
    std::shared_ptr<Sprite> target() const;

    // Moves the dragged sprite after the pointer of `stage` moved to `stagePoint`.
    void follow(const Stage& stage, Point stagePoint);

private:
    Drag() = default;
    void place(Sprite& target, Point stagePoint);

    TrackedRef<Sprite> target_;  // may be an object of a content file unloaded since
    Point offset_;
    std::optional<Rectangle> bounds_;
    std::shared_ptr<const bool> frozen_;
};

}  // namespace rt
