/*
 * Turns each ad request into a named call on the extension, announcing the show and hide requests
 * to the wrapper's listeners first.
 */
#include "src/anes/Ad360Main.h"

#include "src/anes/Ad360Event.h"

namespace kit {

Ad360Main::Ad360Main() : ExtensionWrapper(EXTENSION_ID) {}

void Ad360Main::init(const std::string& first, std::optional<std::string> second, bool flag) {
    // A missing second argument is sent as a none value, so the extension still receives three
    // arguments in fixed positions.
    callExtension("__init", {first, second ? rt::Value(*second) : rt::Value(), flag});
}

void Ad360Main::showInterstitialAd() {
    trace("__showinterstitialad");
    callExtension("__showinterstitialad");
}

void Ad360Main::showBannerAd(bool flag) {
    trace("__showbannerad");
    callExtension("__showbannerad", {flag});
}

void Ad360Main::hideBannerAd() {
    trace("__hidebannerad");
    callExtension("__hidebannerad");
}

std::unique_ptr<rt::Event> Ad360Main::makeEvent(const std::string& type) const {
    return std::make_unique<Ad360Event>(type);
}

}  // namespace kit
