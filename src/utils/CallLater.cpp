#include "src/utils/CallLater.h"

#include <algorithm>

#include "runtime/core/ErrorContainment.h"
#include "runtime/core/Event.h"
#include "runtime/display/Sprite.h"

namespace kit {

struct CallLater::Call : rt::DomainBound {
    Call(std::weak_ptr<void> life, Bound fn) : life(std::move(life)), tracked(!this->life.expired()), fn(std::move(fn)) {}
    void cancelForUnload() override { fn = nullptr; }
    bool live() const { return fn && !(tracked && life.expired()); }

    std::weak_ptr<void> life;
    bool tracked;
    Bound fn;
};

CallLater::CallLater(bool pushIsExecute) : pushIsExecute_(pushIsExecute) {}

CallLater::~CallLater() { frameSource().removeEventListener(rt::Event::ENTER_FRAME, this, &CallLater::onFrame); }

CallLater& CallLater::instance() {
    static CallLater shared;
    return shared;
}

rt::Sprite& CallLater::frameSource() {
    // Off the stage: its frame event fires every frame all the same. Never destroyed, so objects
    // that outlive static destruction (instance() among them) can still unsubscribe.
    static const auto* source = new std::shared_ptr<rt::Sprite>(rt::Sprite::create());
    return **source;
}

void CallLater::defer(const Key& key, std::weak_ptr<void> life, Bound call) {
    auto made = std::make_unique<Call>(std::move(life), std::move(call));
    auto it = std::find_if(laterFunMap_.begin(), laterFunMap_.end(), [&key](const auto& e) { return e.first == key; });
    if (it != laterFunMap_.end())
        it->second = std::move(made);
    else
        laterFunMap_.emplace_back(key, std::move(made));
    listen();
}

void CallLater::push(std::weak_ptr<void> life, Bound call) {
    auto made = std::make_unique<Call>(std::move(life), std::move(call));
    if (pushIsExecute_) return run(std::move(made));
    callLaterStack_.push_back(std::move(made));
    listen();
}

void CallLater::clearCallLater() { laterFunMap_.clear(); }

void CallLater::clearCallLaterStack() { callLaterStack_.clear(); }

bool CallLater::listening() const {
    return frameSource().hasEventListener(rt::Event::ENTER_FRAME, const_cast<CallLater*>(this), &CallLater::onFrame);
}

void CallLater::listen() {
    // The subscription is the framework's own: a level asking first must not take it down with it.
    rt::Domain::Scope framework(rt::Domain::program());
    frameSource().addEventListener(rt::Event::ENTER_FRAME, this, &CallLater::onFrame);
}

void CallLater::onFrame(rt::Event&) {
    runDeferred();
    runQueued();
    if (callLaterStack_.empty() && laterFunMap_.empty())
        frameSource().removeEventListener(rt::Event::ENTER_FRAME, this, &CallLater::onFrame);
}

void CallLater::runDeferred() {
    std::vector<Key> due;
    for (const auto& [key, call] : laterFunMap_) due.push_back(key);
    for (const Key& key : due) {
        auto it = std::find_if(laterFunMap_.begin(), laterFunMap_.end(), [&key](const auto& e) { return e.first == key; });
        if (it == laterFunMap_.end()) continue;
        auto call = std::move(it->second);
        laterFunMap_.erase(it);
        run(std::move(call));
    }
}

void CallLater::runQueued() {
    // Calls dropped with their domain or owner give their frame to the next one.
    while (!callLaterStack_.empty()) {
        auto call = std::move(callLaterStack_.front());
        callLaterStack_.erase(callLaterStack_.begin());
        if (call->live()) return run(std::move(call));
    }
}

void CallLater::run(std::unique_ptr<Call> call) {
    if (!call->live() || call->frozen()) return;
    Bound fn = call->fn;  // an unload during the call drops call->fn, not the callable that runs
    rt::runIn(call->domain(), fn);
}

}  // namespace kit
