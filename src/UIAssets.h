#pragma once
// The shared interface pictures of the main program. Every request makes a new object, which
// belongs to the caller.
#include <memory>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace kit {

class UIAssets {
public:
    UIAssets() = delete;

    static constexpr const char* LockImage_C = "UIAssets_LockImage_C";
    static constexpr const char* Loading_C = "UIAssets_Loading_C";
    static constexpr const char* CircleTip_C = "UIAssets_CircleTip_C";
    static constexpr const char* FingerTapTip_C = "UIAssets_FingerTapTip_C";
    static constexpr const char* FlashEffect_C = "UIAssets_FlashEffect_C";
    static constexpr double CIRCLE_TIP_ALPHA = 0.7;

    static std::shared_ptr<rt::Sprite> lockImage();
    static std::shared_ptr<rt::MovieClip> loadingMC();
    // Shown half see-through, so that what it points at stays visible.
    static std::shared_ptr<rt::Sprite> circleTip();
    // An animated tap of a finger.
    static std::shared_ptr<rt::Sprite> fingerTapTip();
    // One sparkle; its last frame is empty.
    static std::shared_ptr<rt::MovieClip> flashEffect();
};

}  // namespace kit
