#pragma once
// The get-free badge of a level button: every second tap asks for an ad (see GetFreeProperty's
// one-time mode). The badge is reported to analytics when the property is made ("ulevelgetfree_init")
// and each ad request when it happens ("ulevelgetfree_unlock").
#include <memory>

#include "src/property/core/GetFreeProperty.h"

namespace kit {

class GetFreeToUnlockLevelProperty : public GetFreeProperty {
public:
    static constexpr const char* TRACK_INIT = "ulevelgetfree_init";
    static constexpr const char* TRACK_UNLOCK = "ulevelgetfree_unlock";

    explicit GetFreeToUnlockLevelProperty(std::shared_ptr<rt::DisplayObject> getFreeUI);

protected:
    void doGetFreeAction() override;
};

}  // namespace kit
