/*
 * Forwards framework requests to the private operations of API and AdAPI, which name this class a
 * friend; it holds no state itself.
 */
#include "src/api/API_internal.h"

#include "src/api/AdAPI.h"

namespace kit {

void API_internal::addAPICallHandler(API::CallObserver observer, const rt::Trackable* owner) {
    API::addAPICallHandler(std::move(observer), owner);
}

void API_internal::removeAPICallHandler(const API::CallObserver& observer) { API::removeAPICallHandler(observer); }

bool API_internal::videoAdIsSet() { return AdAPI::videoAdIsSet(); }

bool API_internal::videoAdAvailable() { return AdAPI::videoAdAvailable(); }

bool API_internal::showVideoAd() { return AdAPI::showVideoAd(); }

void API_internal::reset() {
    API::reset();
    // The ad flags and the embedded-ad time live in AdAPI's own state, which the bridge reset does
    // not touch.
    AdAPI::reset();
}

}  // namespace kit
