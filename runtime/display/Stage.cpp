#include "runtime/display/Stage.h"

#include <cmath>
#include <stdexcept>

namespace rt {

Stage::Stage(double stageWidth, double stageHeight)
    : width_(stageWidth), height_(stageHeight), screenWidth_(int(std::lround(stageWidth))),
      screenHeight_(int(std::lround(stageHeight))) {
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

void Stage::displayChanged(DisplayObject& object) {
    changes_ = true;
    if (onChange_) onChange_(object);
}

}  // namespace rt
