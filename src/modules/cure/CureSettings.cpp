/*
 * Supplies the default settings: two shared sounds and a factory that sets each new tip picture to
 * full opacity.
 */
#include "src/modules/cure/CureSettings.h"

#include "src/SoundAssets.h"
#include "src/UIAssets.h"

namespace kit {

namespace {
std::shared_ptr<rt::DisplayObject> opaqueCircleTip() {
    auto tip = UIAssets::circleTip();
    tip->setAlpha(1);
    return tip;
}
}  // namespace

CureSettings::CureSettings()
    : tipClass(opaqueCircleTip),
      cureItemCleanedSound(SoundAssets::getEffectSound()),
      toolItemClickSound(SoundAssets::getClickSound()) {}

}  // namespace kit
