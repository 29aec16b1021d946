/*
 * Helpers for names, positions, input, tweens and guides. Positions pass through stage
 * coordinates, so the objects compared need not share a parent.
 */
#include "JuiceParts.h"

#include <cstdlib>
#include <utility>

#include "runtime/tween/Tween.h"
#include "src/UIAssets.h"
#include "src/layout/LayoutUtils.h"
#include "src/levelkit/PlayerGuide.h"

namespace juice {

int fruitNumberOf(const std::string& name) {
    auto cut = name.find('_');
    if (cut == std::string::npos) return 0;
    // For "dirty_7_1" the text after the first "_" is "7_1"; atoi stops at the next "_" and gives
    // 7. Text with no leading number gives 0.
    return std::atoi(name.c_str() + cut + 1);
}

rt::Point stagePosition(const rt::DisplayObject& object) { return object.localToGlobal({0, 0}); }

rt::Point positionIn(const rt::DisplayObject& object, const rt::DisplayObject& space) {
    return space.globalToLocal(stagePosition(object));
}

void takeInput(rt::DisplayObjectContainer& object, bool on) {
    object.setMouseEnabled(on);
    // Off in both cases, so that a press on a child counts as a press on the object.
    object.setMouseChildren(false);
}

void endTweens(std::initializer_list<const rt::DisplayObject*> objects) {
    for (const auto* object : objects) rt::Tween::killTweensOf(object);
}

void bringToFront(const std::shared_ptr<rt::DisplayObject>& object) {
    // The last index is drawn on top: among five children the object goes to 4. An object without
    // a parent is left alone.
    if (auto parent = object->parent()) parent->setChildIndex(object, parent->numChildren() - 1);
}

void showGuide(rt::DisplayObjectContainer& container, const rt::DisplayObject& from, const rt::DisplayObject& to) {
    const auto& guide = kit::PlayerGuide::instance();
    container.addChild(guide);
    guide->showGuideHand(stagePosition(from), stagePosition(to));
}

std::shared_ptr<rt::DisplayObject> circleTip() {
    auto tip = kit::UIAssets::circleTip();
    kit::LayoutUtils::adjustSize(*tip);
    return tip;
}

void atLastFrame(rt::MovieClip& clip, std::function<void()> step) {
    // A plain pointer, because the clip holds the script; a shared one would keep the clip alive
    // through itself.
    rt::MovieClip* self = &clip;
    clip.addFrameScript(clip.totalFrames(), [self, step = std::move(step)] {
        // Stops first, so that the step may start the clip again.
        self->stop();
        step();
    });
}

}  // namespace juice
