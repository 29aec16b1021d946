/*
 * Translates advertising requests into host messages and remembers what was last asked for.
 * Commands go through addAPICall and wait for the host, whereas the video questions go through
 * apiCall and read as false before it is known. The shared AdState is updated before the matching
 * message goes out.
 */
#include "src/api/AdAPI.h"

#include "runtime/core/Scheduler.h"
#include "src/api/API.h"
#include "src/api/HostAnswer.h"

namespace kit {

namespace {
struct AdState {
    bool _noMoreAdsIsSet = false;
    bool _bannerAdVisible = false;
    // As if an embedded ad had been asked for 30 s before the clock started.
    double lastShowEmebedUIAdTime = -30000;
};

AdState& ads() {
    static AdState state;
    return state;
}
}  // namespace

void AdAPI::setBanner(bool visible) {
    ads()._bannerAdVisible = visible;
    API::addAPICall("LUMIVO_SET_BANNER_AD_VISIBLE", rt::record({{"visible", visible}}));
}

bool AdAPI::noMoreAdsIsSet() { return ads()._noMoreAdsIsSet; }

void AdAPI::noMoreAds() {
    ads()._noMoreAdsIsSet = true;
    API::addAPICall("LUMIVO_NO_MORE_ADS");
}

void AdAPI::showSceneChangeAd() { API::addAPICall("LUMIVO_SHOW_SCENE_CHANGE_AD"); }

bool AdAPI::showEmbedUIAd(int minInterval) {
    // Checked first, so an early request is neither held back nor allowed to start the interval.
    if (!API::isReady()) return false;
    double now = static_cast<double>(rt::getTimer());
    // With the default of 10000, a request sent at 5000 blocks one at 14999 and allows one at
    // 15000. At clock 0 the first passes, as 0 - (-30000) is 30000.
    if (now - ads().lastShowEmebedUIAdTime < minInterval) return false;
    ads().lastShowEmebedUIAdTime = now;
    API::addAPICall("LUMIVO_SHOW_EMBED_UI_AD");
    return true;
}

void AdAPI::showBannerAd() { setBanner(true); }

void AdAPI::hideBannerAd() { setBanner(false); }

bool AdAPI::bannerAdIsVisible() { return ads()._bannerAdVisible; }

bool AdAPI::videoAdIsSet() { return HostAnswer::isTrue(API::apiCall("LUMIVO_VIDEO_AD_IS_SET")); }

bool AdAPI::videoAdAvailable() { return HostAnswer::isTrue(API::apiCall("LUMIVO_VIDEO_AD_IS_READY")); }

// Read more loosely than the two questions above: an answer of 1 counts as true here but as false
// there.
bool AdAPI::showVideoAd() { return HostAnswer::truthOf(API::apiCall("LUMIVO_SHOW_VIDEO_AD")); }

void AdAPI::reset() { ads() = AdState(); }

}  // namespace kit
