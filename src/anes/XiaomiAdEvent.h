/*
 * Names the interstitial ad events and carries them as a class of their own, so listeners can tell
 * them from plain extension events.
 */
#pragma once
#include "src/anes/ExtensionEvent.h"

namespace kit {

// Events of the Xiaomi advertising extension; it may report other types besides these.
class XiaomiAdEvent : public ExtensionEvent {
public:
    // These must equal the text after the "[Event]" prefix exactly, since only the prefix is
    // matched without regard to case.
    static constexpr const char* INTERSTITIAL_AD_LOAD_SUCCESS = "onInterstitialAdLoadSuccess";
    static constexpr const char* INTERSTITIAL_AD_LOAD_FAIL = "onInterstitialAdLoadFail";
    static constexpr const char* INTERSTITIAL_AD_SHOW = "onInterstitialAdShow";
    static constexpr const char* INTERSTITIAL_AD_CLICK = "onInterstitialAdClick";
    static constexpr const char* INTERSTITIAL_AD_CLOSE = "onInterstitialAdClose";

    using ExtensionEvent::ExtensionEvent;
    // Without this override a copy would be a plain ExtensionEvent.
    std::unique_ptr<rt::Event> clone() const override {
        return std::make_unique<XiaomiAdEvent>(type(), data(), bubbles(), cancelable());
    }
};

}  // namespace kit
