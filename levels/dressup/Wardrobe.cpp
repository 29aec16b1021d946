/*
 * Links a clicked button to a frame of the figure through the number in the button's name. A level
 * prepares each button with itemButton, reads the number in its click listener with itemNumber and
 * passes it to putOn, which stops the part on that frame.
 */
#include "levels/dressup/Wardrobe.h"

#include <cctype>
#include <stdexcept>

#include "levels/frame/LevelSounds.h"
#include "src/property/PropertyManager.h"
#include "src/property/core/ClickSoundProperty.h"
#include "src/property/effect/FlashEffectProperty.h"

namespace lv {

std::shared_ptr<rt::InteractiveObject> itemButton(const std::shared_ptr<rt::DisplayObject>& button) {
    auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(button);
    if (!interactive) throw std::invalid_argument("an item button must be a display object that takes pointer input");
    interactive->setUseHandCursor(true);
    kit::PropertyManager::addProperty(interactive, std::make_shared<kit::ClickSoundProperty>());
    return interactive;
}

int itemNumber(const rt::MouseEvent& click) {
    auto* button = dynamic_cast<rt::DisplayObject*>(click.currentTarget());
    std::string name = button ? button->name() : "";
    // "h7" gives "7", while "h" and "h-1" are refused below. An empty name is caught here because
    // substr(1) would throw std::out_of_range on it.
    std::string digits = name.empty() ? "" : name.substr(1);
    bool number = !digits.empty();
    for (char c : digits) number = number && std::isdigit(static_cast<unsigned char>(c));
    if (!number) throw std::invalid_argument("item button '" + name + "' has no item number after its first letter");
    // Digits too many for an int make std::stoi throw std::out_of_range.
    return std::stoi(digits);
}

void putOn(const std::shared_ptr<rt::MovieClip>& part, int n, const std::string& soundKey) {
    kit::PropertyManager::addProperty(part, std::make_shared<kit::FlashEffectProperty>());
    playSound(soundKey);
    part->gotoAndStop(n);
}

}  // namespace lv
