#include "src/game/t/StoreLink.h"

#include <exception>

#include "runtime/system/SystemServices.h"
#include "src/api/UtilsAPI.h"
#include "src/layout/GameInfo.h"

namespace kit {

void openStoreLink(const std::string& linkIOS, const std::string& linkOther, const char* trackingKey) {
    try {
        rt::SystemServices::instance().addressOpener().open(GameInfo::isiOS() ? linkIOS : linkOther);
    } catch (const std::exception&) {
        // A desktop without an opener, or a link that is no store address: the tap stays a tap.
    }
    UtilsAPI::track(trackingKey, {}, false);
}

}  // namespace kit
