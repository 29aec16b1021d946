#pragma once
// The host bridge core. An embedding host publishes its bridge function in rt::HostSlot under
// "__hx_kit_api__"; from the first use of the bridge, it is looked for at once and then every
// 100 ms, 100 times at most. Once found, the game announces itself ("LUMIVO_API_INIT"), runs the
// ready callbacks and sends the calls held back so far, oldest first.
//
// Only the message families (UtilsAPI, AdAPI, AppWallAPI) send messages; the call observers are
// framework business and reached through src/api/API_internal.h.
#include <functional>
#include <memory>
#include <string>

#include "runtime/core/Trackable.h"
#include "runtime/core/Value.h"

namespace kit {

class API {
public:
    // Callbacks are known by the shared function: registering the same pointer twice lists it once.
    using ReadyCallback = std::shared_ptr<const std::function<void()>>;
    using CallObserver = std::shared_ptr<const std::function<void(const std::string& name)>>;

    static bool isReady();
    static std::string version();

    // Runs the callback inside this call when the host is known already (each time it is
    // registered), otherwise once the host is found. With an owner, it is dropped when the owner
    // dies; it is also dropped when the code domain that registered it unloads.
    static void registerAPIReadyCallback(ReadyCallback callback, const rt::Trackable* owner = nullptr);

private:
    friend class UtilsAPI;
    friend class AdAPI;
    friend class AppWallAPI;
    friend class API_internal;

    // A command: sent now when the host is known, else held back in order.
    static void addAPICall(const std::string& name, rt::Value argument = {});
    // A question: the host's answer, or none (and nothing sent, nothing kept) before it is known.
    static rt::Value apiCall(const std::string& name, rt::Value argument = {});

    static void addAPICallHandler(CallObserver observer, const rt::Trackable* owner);
    static void removeAPICallHandler(const CallObserver& observer);
    static void reset();
};

}  // namespace kit
