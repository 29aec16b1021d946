/*
 * Each function hands a fixed symbol name to the main library and returns what it creates, keeping
 * no reference here; the circle tip alone is changed on the way.
 */
#include "src/UIAssets.h"

#include "src/MainLibrary.h"

namespace kit {

std::shared_ptr<rt::Sprite> UIAssets::lockImage() { return MainLibrary::library().createSprite(LockImage_C); }

std::shared_ptr<rt::MovieClip> UIAssets::loadingMC() { return MainLibrary::library().createMovieClip(Loading_C); }

std::shared_ptr<rt::Sprite> UIAssets::circleTip() {
    auto tip = MainLibrary::library().createSprite(CircleTip_C);
    tip->setAlpha(CIRCLE_TIP_ALPHA);
    return tip;
}

std::shared_ptr<rt::Sprite> UIAssets::fingerTapTip() { return MainLibrary::library().createSprite(FingerTapTip_C); }

std::shared_ptr<rt::MovieClip> UIAssets::flashEffect() { return MainLibrary::library().createMovieClip(FlashEffect_C); }

}  // namespace kit
