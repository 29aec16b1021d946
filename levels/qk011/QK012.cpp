/*
 * Binds one click handler to the whole grid of item buttons and lets each button's name say what
 * to put on: the letter picks the figure part, and the item number comes from the event.
 */
#include "levels/qk011/QK012.h"

#include <string>

#include "levels/dressup/PhotoButton.h"
#include "levels/dressup/Wardrobe.h"
#include "levels/frame/ScenePart.h"
#include "levels/qk011/QK012Musics.h"
#include "runtime/content/ContentEntry.h"
#include "runtime/content/SymbolLibrary.h"

namespace lv {

QK012::QK012() : LevelFrame("QK012") {}

void QK012::initMusics() { QK012Musics::instance().initMusics(); }

void QK012::buildScene() {
    RenMc = rt::contentLibrary().createMovieClip("QK_Animation_012");
    addChild(RenMc);
    figure_ = part(*RenMc, "myShow");
    setUpHome(RenMc->getChildByName("HomeBtn"), true);
    auto photo = RenMc->getChildByName("SavaBtn");
    setUpPhotoButton(*this, photo);
    addChild(placeAppStoreButton(photo));
    // Visits a1, b1, c1, d1, then a2 and so on, 20 buttons in all. The scene must hold each of
    // these names.
    for (int i = 1; i <= ITEMS_PER_CATEGORY; ++i)
        for (const char* letter = CATEGORY_LETTERS; *letter; ++letter)
            itemButton(RenMc->getChildByName(*letter + std::to_string(i)))
                ->addEventListener(rt::MouseEvent::CLICK, this, &QK012::onItemClick);
}

// A button of no known row leaves the category as it was.
void QK012::onItemClick(rt::MouseEvent& e) {
    auto* button = dynamic_cast<rt::DisplayObject*>(e.currentTarget());
    // Button "c4" has its letter at index 2, so link becomes 3 and the item goes on "obj_3".
    auto row = std::string(CATEGORY_LETTERS).find(button->name().substr(0, 1));
    if (row != std::string::npos) link = static_cast<int>(row) + 1;
    putOn(part<rt::MovieClip>(*figure_, "obj_" + std::to_string(link)), itemNumber(e), QK012Musics::FX_FLASHOK);
}

}  // namespace lv

std::shared_ptr<rt::DisplayObject> rt::createContentRoot() { return std::make_shared<lv::QK012>(); }
