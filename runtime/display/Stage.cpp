#include "runtime/display/Stage.h"

#include <cmath>
#include <stdexcept>

namespace rt {

Stage::Stage(double stageWidth, double stageHeight)
    : width_(stageWidth), height_(stageHeight), screenWidth_(int(std::lround(stageWidth))),
      screenHeight_(int(std::lround(stageHeight))) {
    stage_ = this;
    if (!(stageWidth > 0) || !(stageHeight > 0)) throw std::invalid_argument("stage size must be positive");
}

// Objects kept alive elsewhere get their stage notices again on the next stage they join.
Stage::~Stage() { forgetStageOfChildren(); }

void Stage::setScreenSize(int widthPixels, int heightPixels) {
    if (widthPixels <= 0 || heightPixels <= 0) throw std::invalid_argument("screen size must be positive");
    screenWidth_ = widthPixels;
    screenHeight_ = heightPixels;
    changed();
}

void Stage::setChangeHandler(ChangeHandler handler) {
    onChange_ = std::move(handler);
    // Notices pending at the handler before do not reach this one.
    setStageOfTree(this);
}

void Stage::displayChanged(DisplayObject& object) {
    changes_ = true;
    if (!onChange_) return;
    object.dirty_ = true;
    onChange_(object, nullptr);
}

void Stage::childLeft(DisplayObject& object, DisplayObjectContainer& from) {
    changes_ = true;
    if (onChange_) onChange_(object, &from);
}

}  // namespace rt
