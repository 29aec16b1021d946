#pragma once
// Drives the 360 advertising extension directly: interstitial and banner ads.
#include <optional>
#include <string>

#include "src/anes/ExtensionWrapper.h"

namespace kit {

class Ad360Main : public ExtensionWrapper {
public:
    static constexpr const char* EXTENSION_ID = "com.lumivo.anes.ad360";

    static Ad360Main& instance() { return instanceOf<Ad360Main>(); }
    Ad360Main();

    // Handed to the extension as they are; it reports nothing before the call.
    void init(const std::string& first, std::optional<std::string> second = std::nullopt, bool flag = false);
    void showInterstitialAd();
    void showBannerAd(bool flag = true);
    void hideBannerAd();

protected:
    std::unique_ptr<rt::Event> makeEvent(const std::string& type) const override;
};

}  // namespace kit
