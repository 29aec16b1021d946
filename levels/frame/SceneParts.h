#pragma once
// The editor-placed parts of a level's scene clip, found by instance name.
#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

namespace lv {

// The child clip of that name. Throws std::logic_error naming the children the scene has when it
// has no such clip: the art and the code disagree.
std::shared_ptr<rt::MovieClip> clipNamed(const rt::DisplayObjectContainer& scene, const std::string& name);

}  // namespace lv
