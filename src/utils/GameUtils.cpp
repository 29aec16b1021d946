/*
 * Static helpers whose only state between calls is the pair of integers kept at the top.
 * getStageSnapshot draws the stage into a new picture between two announcements, and saveImage
 * accepts that or another bitmap that still has pixels. The two functions that empty display trees
 * share one backward loop and differ in how they treat each child. getResClass looks a symbol up
 * by name, and its result is what the two bitmap makers need.
 */
#include "src/utils/GameUtils.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/content/SymbolLibrary.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/system/SystemServices.h"
#include "src/GlobalEventDispacher.h"
#include "src/api/UtilsAPI.h"
#include "src/layout/GameInfo.h"

namespace kit {

namespace {
int curRole = 0;
int curIce = 0;

int screenPixels(double size) {
    // Written as a negated comparison so that NaN is refused too, which a plain size < 1 would let
    // through. The cast then drops any fraction.
    if (!(size >= 1)) throw std::logic_error("the screen size is unknown: call GameInfo::init before taking snapshots");
    return static_cast<int>(size);
}

void freeBitmap(rt::Bitmap& bitmap) {
    if (bitmap.bitmapData()) bitmap.bitmapData()->dispose();
}

// Removes the children last first, after `treat` has freed what each one holds.
template <class Treat>
void emptyLastFirst(rt::DisplayObjectContainer& container, Treat treat) {
    // Treating a child may take others off as well, so the index is cut to the present count
    // before stepping down. With i at 4 and only 2 children left, the next index is 1; after an
    // ordinary removal 4 remain and it is 3.
    for (int i = container.numChildren() - 1; i >= 0; i = std::min(i, container.numChildren()) - 1) {
        auto child = container.getChildAt(i);
        treat(*child);
        // The child may already have been detached or moved elsewhere while it was treated.
        if (child->parent().get() == &container) container.removeChild(child);
    }
}
}  // namespace

std::shared_ptr<rt::Bitmap> GameUtils::getStageSnapshot() {
    auto stage = GameInfo::stage();
    if (!stage) throw std::logic_error("there is no stage to take a picture of: call GameInfo::init first");
    int width = screenPixels(GameInfo::screenWidth()), height = screenPixels(GameInfo::screenHeight());

    // The size checks and the allocation come before the start announcement, so a failure in them
    // leaves no object hidden.
    auto picture = rt::BitmapData::create(width, height, true, 0x00000000);
    auto& announcer = GlobalEventDispacher::instance();
    announcer.dispatchEvent(rt::Event(GlobalEventDispacher::START_STAGE_SNAPSHOT));
    try {
        // Each axis has its own factor, so the stage fills the picture even when the proportions
        // differ: 1080 pixels over a stage width of 540 gives 2.
        picture->draw(*stage, rt::Matrix::scaling(width / stage->stageWidth(), height / stage->stageHeight()), true);
    } catch (...) {
        // What was hidden for the picture comes back however the drawing ends.
        announcer.dispatchEvent(rt::Event(GlobalEventDispacher::END_STAGE_SNAPSHOT));
        throw;
    }
    announcer.dispatchEvent(rt::Event(GlobalEventDispacher::END_STAGE_SNAPSHOT));
    return rt::Bitmap::create(picture);
}

bool GameUtils::saveImage(const rt::Bitmap& bitmap) {
    const auto& picture = bitmap.bitmapData();
    if (!picture || picture->disposed()) throw std::invalid_argument("saveImage needs a bitmap that still has its pixels");
    auto& album = rt::SystemServices::instance().photoAlbum();
    // Also false when the album itself turns the picture down.
    return album.supported() && album.save(*picture);
}

std::string GameUtils::formatTrackTime(std::int64_t ms) {
    if (ms < 0) throw std::invalid_argument("a play time cannot be negative (" + std::to_string(ms) + " ms)");
    // Adding one less than the divisor rounds up: 0 gives "0s", 1 gives "1s" and 59001 gives
    // "60s". From 60000 on it counts minutes, so 60000 gives "1m" and 60001 gives "2m".
    if (ms < 60000) return std::to_string((ms + 999) / 1000) + "s";
    return std::to_string((ms + 59999) / 60000) + "m";
}

void GameUtils::gotoRateMe() { UtilsAPI::rateMe(); }

// Pictures give up their pixels, drawings are cleared, containers (clips too) are emptied alike.
void GameUtils::distorySprite(rt::DisplayObjectContainer& container) {
    // Inner containers are emptied through recursion before they are taken off themselves.
    emptyLastFirst(container, [](rt::DisplayObject& child) {
        if (auto* bitmap = dynamic_cast<rt::Bitmap*>(&child))
            freeBitmap(*bitmap);
        else if (auto* inner = dynamic_cast<rt::DisplayObjectContainer*>(&child))
            distorySprite(*inner);
        else if (auto* shape = dynamic_cast<rt::Shape*>(&child))
            shape->graphics().clear();
    });
}

// The clip and its clip children stop first, so their timelines put nothing back; plain
// containers are only taken off.
void GameUtils::distoryMc(rt::MovieClip& clip) {
    clip.stop();
    emptyLastFirst(clip, [](rt::DisplayObject& child) {
        if (auto* inner = dynamic_cast<rt::MovieClip*>(&child))
            distoryMc(*inner);
        else if (auto* bitmap = dynamic_cast<rt::Bitmap*>(&child))
            freeBitmap(*bitmap);
        else if (auto* shape = dynamic_cast<rt::Shape*>(&child))
            shape->graphics().clear();
    });
}

std::shared_ptr<rt::MovieClip> GameUtils::clearMc(std::shared_ptr<rt::MovieClip> clip) {
    if (clip) distoryMc(*clip);
    return clip;
}

std::optional<ResClass> GameUtils::getResClass(const std::string& name) {
    const rt::SymbolLibrary* library = nullptr;
    // Only the opening of the library is guarded, so an error from the lookups below still reaches
    // the caller.
    try {
        library = &rt::SymbolLibrary::program();
    } catch (const std::logic_error&) {
        return std::nullopt;  // the program's library is not open yet: it knows no class
    }
    if (!library->has(name)) return std::nullopt;
    return ResClass(name, library->definition(name).kind);
}

std::shared_ptr<rt::Bitmap> GameUtils::creatbitmap(const ResClass& bitmapClass) {
    auto bitmap = bitmapClass.createBitmap();
    // A 100 by 60 picture is placed at (-50, -30).
    bitmap->setX(-bitmap->width() / 2);
    bitmap->setY(-bitmap->height() / 2);
    return bitmap;
}

std::shared_ptr<rt::Sprite> GameUtils::creatBitmap(const ResClass& bitmapClass) {
    auto holder = rt::Sprite::create();
    // The centring offset stays on the inner bitmap, so the caller can move, scale or turn the
    // holder about the picture's centre.
    holder->addChild(creatbitmap(bitmapClass));
    return holder;
}

void GameUtils::setCurRole(int role) { curRole = role; }
int GameUtils::getCurRole() { return curRole; }
void GameUtils::setCurIce(int ice) { curIce = ice; }
int GameUtils::getCurIce() { return curIce; }

}  // namespace kit
