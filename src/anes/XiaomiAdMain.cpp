/*
 * Announces each interstitial ad request with a trace event, then forwards it to the extension by
 * name. Ad results come back separately, as status reports that the base class turns into events
 * through makeEvent.
 */
#include "src/anes/XiaomiAdMain.h"

#include "src/anes/XiaomiAdEvent.h"

namespace kit {

XiaomiAdMain::XiaomiAdMain() : ExtensionWrapper(EXTENSION_ID) {}

void XiaomiAdMain::init(const std::string& appId, const std::string& adId, bool test) {
    trace("Call init");
    std::string usedAdId = adId;
    // The caller's ad id is ignored in test mode, and the flag itself is still passed on to the
    // extension.
    if (test) {
        usedAdId = TEST_AD_ID;
        trace(std::string("开启调试模式，广告ID改为：") + TEST_AD_ID);
    }
    callExtension("__init", {appId, usedAdId, test});
}

void XiaomiAdMain::cacheInterstitialAd() {
    trace("Call cacheInterstitialAd");
    callExtension("__cacheinterstitialad");
}

void XiaomiAdMain::showInterstitialAd() {
    trace("Call showInterstitialAd");
    callExtension("__showinterstitialad");
}

bool XiaomiAdMain::isInterstitialAdReady() {
    trace("Call isInterstitialAdReady");
    rt::Value answer = callExtension("__isinterstitialadready");
    return answer.isBool() && answer.asBool();
}

// Only the extension is told; this wrapper and its context stay, and instance() keeps returning
// the same object.
void XiaomiAdMain::dispose() {
    trace("Call dispose");
    callExtension("__dispose");
}

std::unique_ptr<rt::Event> XiaomiAdMain::makeEvent(const std::string& type) const {
    return std::make_unique<XiaomiAdEvent>(type);
}

}  // namespace kit
