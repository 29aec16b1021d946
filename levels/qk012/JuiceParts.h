#pragma once
// Small helpers the juice bar's pieces share.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

namespace juice {

// The fruit of a clip named "tool_7" or "dirty_7_1": the whole number after the first "_" (0 for none).
int fruitNumberOf(const std::string& name);

// The object's origin on the stage.
rt::Point stagePosition(const rt::DisplayObject& object);
// The object's origin in the space of `space`.
rt::Point positionIn(const rt::DisplayObject& object, const rt::DisplayObject& space);

// Whether the object and everything in it takes pointer input; when it does, it is the target of
// presses on its children.
void takeInput(rt::DisplayObjectContainer& object, bool on);

// Ends every tween of each object, waiting ones included.
void endTweens(std::initializer_list<const rt::DisplayObject*> objects);

void bringToFront(const std::shared_ptr<rt::DisplayObject>& object);

// Shows the guide hand from one object to another, on top of `container`.
void showGuide(rt::DisplayObjectContainer& container, const rt::DisplayObject& from, const rt::DisplayObject& to);

// The circle picture of the tips, fitted to the stretched stage.
std::shared_ptr<rt::DisplayObject> circleTip();

// A frame action on the clip's last frame that stops it there and runs `step`.
void atLastFrame(rt::MovieClip& clip, std::function<void()> step);

}  // namespace juice
