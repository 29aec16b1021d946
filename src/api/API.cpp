/*
 * Finds the host's bridge function and passes messages to it, holding commands back until it is
 * found. Every public entry starts the detection, which runs once; a timer tick or the immediate
 * check then leads to becomeReady, which greets the host, runs the ready callbacks and flushes the
 * held calls. All of this shares one BridgeState. Host calls and observers run under guard, so one
 * failure does not stop the steps after it.
 */
#include "src/api/API.h"

#include <algorithm>
#include <vector>

#include "runtime/core/Domain.h"
#include "runtime/core/ErrorContainment.h"
#include "runtime/core/Timer.h"
#include "runtime/system/HostSlot.h"
#include "src/api/BoundCallback.h"

namespace kit {

namespace {

constexpr const char* VERSION = "3.3";
constexpr double DETECT_INTERVAL_MS = 100;
// 100 ticks of 100 ms make a search of about 10 s, besides the check made at once.
constexpr int DETECT_TICKS = 100;

using ReadyEntry = BoundCallback<std::function<void()>>;
using ObserverEntry = BoundCallback<std::function<void(const std::string&)>>;

struct HeldCall {
    std::string name;
    rt::Value argument;
};

struct BridgeState {
    // Stays true until reset(), even when the ticks run out without a host; commands are then
    // still held.
    bool detecting = false;
    rt::Value _apiFun;
    bool _isReady = false;
    std::shared_ptr<rt::Timer> detectAPIFunTimer;
    rt::ListenerId detectListener = 0;
    std::vector<std::shared_ptr<ReadyEntry>> readyCallbacks;
    std::vector<HeldCall> apiCallStack;
    std::vector<std::shared_ptr<ObserverEntry>> apiCallHandlers;
};

BridgeState& state() {
    static auto* bridge = new BridgeState();  // one per run; never torn down
    return *bridge;
}

// A failing host function or ready callback (a host's answer that cannot be read among them) must
// not leave the bridge half-way through a step, nor end the game: the failure is contained as the
// program's own (logged and told) and the step goes on.
template <class F>
void guard(F&& step) {
    try {
        step();
    } catch (...) {
        rt::ErrorContainment::contain(rt::Domain::program());
    }
}

// A dead entry never counts as a match, since its address may by now belong to another function.
template <class Entry, class Fn>
bool listed(const std::vector<std::shared_ptr<Entry>>& list, const Fn& fn) {
    return std::any_of(list.begin(), list.end(),
                       [&](const auto& entry) { return entry->live() && entry->identity() == fn.get(); });
}

template <class Entry>
void pruneDead(std::vector<std::shared_ptr<Entry>>& list) {
    std::erase_if(list, [](const auto& entry) { return !entry->live(); });
}

rt::Value callHost(const std::string& name, const rt::Value& argument) {
    // The local copy keeps the function alive should the call reset the bridge state.
    rt::Value host = state()._apiFun;  // the host is called without any receiver
    return host.call({rt::Value(name), argument});
}

void tellObservers(const std::string& name) {
    // Observers may add or remove entries while they run, so the loop walks a copy; one removed
    // during the round is still told in it.
    auto snapshot = state().apiCallHandlers;
    // An observer's failure is its own business; the call and the other observers go on.
    for (const auto& observer : snapshot) guard([&] { (*observer)(name); });
}

// Does nothing without a timer, so both becomeReady and reset can call it in any state.
void dropTimer() {
    auto& s = state();
    if (!s.detectAPIFunTimer) return;
    s.detectAPIFunTimer->stop();
    s.detectAPIFunTimer->removeEventListener(rt::Timer::TIMER, s.detectListener);
    s.detectAPIFunTimer.reset();
}

void becomeReady(rt::Value host) {
    auto& s = state();
    // Set before anything runs, so that code called from here sees a ready bridge. A command
    // issued by a ready callback therefore goes straight to the host, ahead of the held calls.
    s._isReady = true;
    s._apiFun = std::move(host);
    guard([] { callHost("LUMIVO_API_INIT", rt::record({{"version", VERSION}})); });
    // The list is moved out first, so a callback that reaches the bridge cannot change the vector
    // being walked.
    auto callbacks = std::move(s.readyCallbacks);
    s.readyCallbacks.clear();
    for (const auto& callback : callbacks) guard([&] { (*callback)(); });
    auto held = std::move(s.apiCallStack);
    s.apiCallStack.clear();
    for (const auto& call : held) guard([&] { callHost(call.name, call.argument); });
    dropTimer();
}

void check() {
    if (state()._isReady) return;
    rt::Value host = rt::HostSlot::read(rt::HostSlot::BRIDGE_NAME);
    if (host.isFunction()) becomeReady(std::move(host));
}

void startDetection() {
    auto& s = state();
    if (s.detecting) return;
    // Set before the first check, because a host found there may call back into the bridge and
    // would otherwise start a second detection.
    s.detecting = true;
    // The detection belongs to the program, whichever code happens to use the bridge first.
    rt::Domain::Scope programCode(rt::Domain::program());
    s.detectAPIFunTimer = std::make_shared<rt::Timer>(DETECT_INTERVAL_MS, DETECT_TICKS);
    s.detectListener = s.detectAPIFunTimer->addEventListener(rt::Timer::TIMER, [](rt::Event&) { check(); });
    s.detectAPIFunTimer->start();
    // Comes after the timer is started, so that becomeReady can stop it. With the host already
    // published, even the first isReady() answers true.
    check();
}

}  // namespace

bool API::isReady() {
    startDetection();
    return state()._isReady;
}

std::string API::version() {
    startDetection();
    return VERSION;
}

void API::registerAPIReadyCallback(ReadyCallback callback, const rt::Trackable* owner) {
    startDetection();
    if (!callback) return;
    auto& s = state();
    // A callback run here is neither stored nor guarded: its exception reaches the caller, and the
    // owner plays no part.
    if (s._isReady) {
        (*callback)();
        return;
    }
    pruneDead(s.readyCallbacks);
    if (!listed(s.readyCallbacks, callback))
        s.readyCallbacks.push_back(std::make_shared<ReadyEntry>(std::move(callback), owner));
}

void API::addAPICall(const std::string& name, rt::Value argument) {
    startDetection();
    auto& s = state();
    if (s._isReady)
        guard([&] { callHost(name, argument); });
    else
        s.apiCallStack.push_back({name, std::move(argument)});
    // Observers hear of a held command now, not when it is sent; becomeReady uses callHost
    // directly, so nobody is told twice.
    tellObservers(name);
}

rt::Value API::apiCall(const std::string& name, rt::Value argument) {
    startDetection();
    if (!state()._isReady) return {};
    rt::Value answer;
    // If the host throws, the answer stays none and the observers are still told.
    guard([&] { answer = callHost(name, argument); });
    tellObservers(name);
    return answer;
}

void API::addAPICallHandler(CallObserver observer, const rt::Trackable* owner) {
    startDetection();
    if (!observer) return;
    auto& s = state();
    pruneDead(s.apiCallHandlers);
    if (!listed(s.apiCallHandlers, observer))
        s.apiCallHandlers.push_back(std::make_shared<ObserverEntry>(std::move(observer), owner));
}

// Also clears out dead entries. A null observer removes only those, since a live entry has a
// non-null identity.
void API::removeAPICallHandler(const CallObserver& observer) {
    startDetection();
    std::erase_if(state().apiCallHandlers,
                  [&](const auto& entry) { return !entry->live() || entry->identity() == observer.get(); });
}

void API::reset() {
    // Must precede the assignment, which discards the timer and the listener id needed to detach
    // it.
    dropTimer();
    state() = BridgeState();
}

}  // namespace kit
