/*
 * Adds move and optional release listeners to the anchor's stage and remembers their ids, so that
 * stop can take off exactly those.
 */
#include "StageFollower.h"

#include <utility>

#include "runtime/input/MouseEvent.h"

namespace juice {

void StageFollower::start(const rt::DisplayObject& anchor, rt::Listener onMove, rt::Listener onRelease) {
    // Without this, a second start would overwrite the ids and leave the earlier listeners on the
    // stage.
    stop();
    auto stage = anchor.stage();
    if (!stage) return;
    stage_ = stage;
    move_ = stage->addEventListener(rt::MouseEvent::MOUSE_MOVE, std::move(onMove));
    if (onRelease) release_ = stage->addEventListener(rt::MouseEvent::MOUSE_UP, std::move(onRelease));
}

void StageFollower::stop() {
    if (auto stage = stage_.lock()) {
        if (move_) stage->removeEventListener(rt::MouseEvent::MOUSE_MOVE, move_);
        if (release_) stage->removeEventListener(rt::MouseEvent::MOUSE_UP, release_);
    }
    stage_.reset();
    move_ = release_ = 0;
}

}  // namespace juice
