#pragma once
#include <memory>

#include "runtime/display/Geometry.h"

namespace rt {

class InteractiveObject;
class Stage;

// The topmost object under a stage point that takes pointer events, or the stage itself.
//
// Invisible objects and masks take nothing. A Shape or Bitmap is not a target itself: a hit on
// what it paints goes to its container. An object with mouseEnabled off is not a target and lets
// what it paints through to what lies below; its children may still be targets. A container with
// mouseChildren off takes the hits on its children itself.
std::shared_ptr<InteractiveObject> pointerTarget(const Stage& stage, Point stagePoint);

}  // namespace rt
