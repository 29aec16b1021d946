#pragma once
#include "src/anes/ExtensionEvent.h"

namespace kit {

// Events of the 360 advertising extension; it may report other types besides these.
class Ad360Event : public ExtensionEvent {
public:
    static constexpr const char* ON_INTERSTITIAL_AD_FAIL = "onInterstitialAdFail";
    static constexpr const char* ON_INTERSTITIAL_AD_SUCCEED = "onInterstitialAdSucceed";
    static constexpr const char* ON_INTERSTITIAL_AD_CLICKED = "onInterstitialAdClicked";

    using ExtensionEvent::ExtensionEvent;
    std::unique_ptr<rt::Event> clone() const override {
        return std::make_unique<Ad360Event>(type(), data(), bubbles(), cancelable());
    }
};

}  // namespace kit
