#pragma once
// Drives the Xiaomi advertising extension directly: interstitial ads.
#include <string>

#include "src/anes/ExtensionWrapper.h"

namespace kit {

class XiaomiAdMain : public ExtensionWrapper {
public:
    static constexpr const char* EXTENSION_ID = "com.lumivo.anes.XiaomiAd";
    // The ad id the network serves test ads for.
    static constexpr const char* TEST_AD_ID = "test_only___________interstitial";

    static XiaomiAdMain& instance() { return instanceOf<XiaomiAdMain>(); }
    XiaomiAdMain();

    // With `test`, the ad id is replaced by TEST_AD_ID (and a second status line says so).
    void init(const std::string& appId, const std::string& adId, bool test = false);
    void cacheInterstitialAd();
    void showInterstitialAd();
    // True only when the extension answers the Boolean true.
    bool isInterstitialAdReady();
    void dispose();

protected:
    std::unique_ptr<rt::Event> makeEvent(const std::string& type) const override;
};

}  // namespace kit
