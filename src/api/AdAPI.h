#pragma once
// Host messages for advertising: scene-change, embedded and banner ads, the no-more-ads purchase,
// and (reserved to the framework, through API_internal) the video-ad questions.
namespace kit {

class AdAPI {
public:
    static bool noMoreAdsIsSet();
    // Sets the flag first; nothing clears it within the run.
    static void noMoreAds();
    static void showSceneChangeAd();
    // Asks for an embedded ad when the host is known and at least `minInterval` ms of the program
    // clock have passed since the last request that was sent; true when it was sent.
    static bool showEmbedUIAd(int minInterval = 10000);
    // The banner flag tells the last request, whether or not the host has shown it.
    static void showBannerAd();
    static void hideBannerAd();
    static bool bannerAdIsVisible();

private:
    friend class API_internal;

    static bool videoAdIsSet();
    static bool videoAdAvailable();
    static bool showVideoAd();
    static void setBanner(bool visible);
    static void reset();
};

}  // namespace kit
