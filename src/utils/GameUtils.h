#pragma once
// Small services many screens share: a picture of the whole stage, handing a picture to the photo
// album, the play-time text of analytics, emptying display trees before they are dropped, and the
// classes of the main program's art.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "src/utils/ResClass.h"

namespace rt {
class Bitmap;
class DisplayObjectContainer;
class MovieClip;
class Sprite;
}  // namespace rt

namespace kit {

class GameUtils {
public:
    // A new picture of the whole stage at screen resolution. "startStageSnapshot" and
    // "endStageSnapshot" go out on GlobalEventDispacher just before and after the drawing, so
    // objects that must not appear can hide meanwhile. Throws std::logic_error before GameInfo::init.
    static std::shared_ptr<rt::Bitmap> getStageSnapshot();
    // Hands the picture to the photo album, which saves it later. False when there is no album.
    // Throws std::invalid_argument for a bitmap without pixels.
    static bool saveImage(const rt::Bitmap& bitmap);
    // Whole seconds ("45s") below a minute, else whole minutes ("3m"), both rounded up.
    // Throws std::invalid_argument for a negative time.
    static std::string formatTrackTime(std::int64_t ms);
    static void gotoRateMe();

    // Empty a container, last child first, freeing what children hold (see GameUtils.cpp).
    static void distorySprite(rt::DisplayObjectContainer& container);
    static void distoryMc(rt::MovieClip& clip);
    // distoryMc, handing the clip back (nothing for nothing).
    static std::shared_ptr<rt::MovieClip> clearMc(std::shared_ptr<rt::MovieClip> clip);

    // The main program's art symbol of that name, or nothing when there is none.
    static std::optional<ResClass> getResClass(const std::string& name);
    // A new bitmap of a picture class with its centre at the origin.
    static std::shared_ptr<rt::Bitmap> creatbitmap(const ResClass& bitmapClass);
    // A new container holding such a centred bitmap.
    static std::shared_ptr<rt::Sprite> creatBitmap(const ResClass& bitmapClass);

    // Kept in libgame.so, so the main program and every level read the same values.
    static void setCurRole(int role);
    static int getCurRole();
    static void setCurIce(int ice);
    static int getCurIce();
};

}  // namespace kit
