/*
 * Fixes the gate to one-time mode on the button itself, without an ad id, and tracks its creation
 * and each gated press.
 */
#include "src/property/core/GetFreeToUnlockLevelProperty.h"

#include "src/api/UtilsAPI.h"

namespace kit {

GetFreeToUnlockLevelProperty::GetFreeToUnlockLevelProperty(std::shared_ptr<rt::DisplayObject> getFreeUI)
    : GetFreeProperty(std::move(getFreeUI), std::nullopt, false, true) {
    UtilsAPI::track(TRACK_INIT, {}, true);
}

void GetFreeToUnlockLevelProperty::doGetFreeAction() {
    GetFreeProperty::doGetFreeAction();
    UtilsAPI::track(TRACK_UNLOCK, {}, true);
}

}  // namespace kit
