#pragma once
// The photo button of a dress-up level. It shrinks when pressed and plays the camera shutter, it
// is missing from the photo, and its click opens the photo screen over the whole level; closing
// that screen finishes the level, whatever the figure wears.
//
//   lv::setUpPhotoButton(*this, scene->getChildByName("SavaBtn"));
#include <memory>

#include "levels/frame/LevelFrame.h"

namespace lv {

// The level's library must have the screen's close button "QK_CloseBtn_006". Throws
// std::invalid_argument for none or an object that takes no pointer input.
void setUpPhotoButton(LevelFrame& level, const std::shared_ptr<rt::DisplayObject>& button);

}  // namespace lv
