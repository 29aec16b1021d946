/*
 * Keeps the one order that the juice bar's pieces read, made at the first getInstance() call and
 * changed by random draws.
 */
#include "DrinkJuiceMenu.h"

#include <memory>
#include <stdexcept>

#include "JuiceParts.h"
#include "levels/frame/LevelSounds.h"
#include "runtime/core/Chance.h"

namespace juice {

namespace {
DrinkJuiceMenu* current = nullptr;

std::unique_ptr<DrinkJuiceMenu>& owned() {
    static std::unique_ptr<DrinkJuiceMenu> menu;
    return menu;
}
}  // namespace

DrinkJuiceMenu& DrinkJuiceMenu::getInstance() {
    // The constructor sets current before owned() takes the object, so the return below finds it.
    if (!current) owned().reset(new DrinkJuiceMenu());
    return *current;
}

DrinkJuiceMenu::DrinkJuiceMenu() {
    if (current) throw std::logic_error(SINGLETON_ERROR);
    current = this;
}

DrinkJuiceMenu::~DrinkJuiceMenu() {
    if (current == this) current = nullptr;
}

void DrinkJuiceMenu::setFruitNum(int) { fruitNum_ = lv::drawOneTo(allFruits); }

// The argument is unnamed because only the draw decides.
void DrinkJuiceMenu::setIsWithIce(bool) { isWithIce_ = rt::randomUnit() > 0.5; }

}  // namespace juice
