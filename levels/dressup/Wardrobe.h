#pragma once
// The items of a dress-up level: buttons named by a leading letter and the item's number ("h7"),
// and the parts of the figure, clips whose frame n shows item n.
//
//   lv::itemButton(scene->getChildByName("c4"))->addEventListener(rt::MouseEvent::CLICK, this, &QK012::onItemClick);
//   void QK012::onItemClick(rt::MouseEvent& e) { lv::putOn(part, lv::itemNumber(e), QK012Musics::FX_FLASHOK); }
#include <memory>
#include <string>

#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/input/MouseEvent.h"

namespace lv {

// The button with the hand cursor over it and the click sound. Throws std::invalid_argument for
// none or an object that takes no pointer input.
std::shared_ptr<rt::InteractiveObject> itemButton(const std::shared_ptr<rt::DisplayObject>& button);

// The item number in the name of the button that was clicked: what follows its first character.
// Throws std::invalid_argument when that is not a whole number.
int itemNumber(const rt::MouseEvent& click);

// Shows item `n` on the part, with a sparkle over it and the level's item sound.
void putOn(const std::shared_ptr<rt::MovieClip>& part, int n, const std::string& soundKey);

}  // namespace lv
