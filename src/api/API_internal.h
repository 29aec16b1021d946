#pragma once
// Bridge operations reserved to framework code: the call observers and the video-ad questions.
// Game and level code use the message families instead.
#include "src/api/API.h"

namespace kit {

class API_internal {
public:
    // Tells the observer the name of every call the game makes: queued calls when they are made
    // (held back or not), questions when they reach the host. A none observer, or one listed
    // already, is ignored. With an owner, the observer ends when the owner dies.
    static void addAPICallHandler(API::CallObserver observer, const rt::Trackable* owner = nullptr);
    static void removeAPICallHandler(const API::CallObserver& observer);

    static bool videoAdIsSet();
    static bool videoAdAvailable();
    static bool showVideoAd();

    // Back to the state of a fresh run (no host found, nothing held back, no observers, ad flags
    // cleared, detection not started), for test programs that play many runs in one process.
    static void reset();
};

}  // namespace kit
