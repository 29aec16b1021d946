/*
 * Stops a level's later work in two ways: guarded callbacks look at the shared alive_ token when
 * they are called, and the stored delays, timers and frame checks are cancelled directly.
 * cancelAll drops the token for good, so every later request still returns a handle, but its step
 * never runs. Frame checks do not use the token; they rely on their own armed_ flag.
 */
#include "levels/frame/PendingSteps.h"

#include <algorithm>
#include <stdexcept>

namespace lv {

std::shared_ptr<FrameCheck> FrameCheck::start(const std::shared_ptr<rt::EventDispatcher>& object,
                                              std::function<bool()> check) {
    auto frameCheck = std::make_shared<FrameCheck>(object);
    // Held while it runs: a check whose success ends the level drops every handle to it.
    frameCheck->id_ = object->addEventListener(
        rt::Event::ENTER_FRAME, [weak = std::weak_ptr<FrameCheck>(frameCheck), check = std::move(check)](rt::Event&) {
            // The listener holds only a weak pointer, so dropping the last handle destroys the
            // check, and its destructor removes the listener.
            auto self = weak.lock();
            if (self && self->armed_ && check()) self->cancel();
        });
    return frameCheck;
}

FrameCheck::~FrameCheck() { cancel(); }

void FrameCheck::cancel() {
    armed_ = false;
    // The object may already be gone, and a repeated cancel finds object_ empty; both are
    // harmless.
    if (auto object = object_.lock()) object->removeEventListener(rt::Event::ENTER_FRAME, id_);
    object_.reset();
}

PendingSteps::PendingSteps() : alive_(std::make_shared<const bool>(true)) {}

PendingSteps::~PendingSteps() { cancelAll(); }

rt::Delay PendingSteps::after(double ms, std::function<void()> step) {
    if (cancelled()) return {};
    // Forgets delays that have run or been cancelled, so the list does not grow throughout a long
    // level.
    std::erase_if(delays_, [](const rt::Delay& d) { return !d.pending(); });
    rt::Delay delay = rt::setTimeout(guard(std::move(step)), ms);
    delays_.push_back(delay);
    return delay;
}

std::shared_ptr<rt::Timer> PendingSteps::every(double ms, std::function<void()> step) {
    auto timer = std::make_shared<rt::Timer>(ms);
    // The refused timer has no listener, so even a caller that starts it runs nothing.
    if (cancelled()) return timer;
    timer->addEventListener(rt::Timer::TIMER, [run = guard(std::move(step))](rt::Event&) { run(); });
    timer->start();
    timers_.push_back(timer);
    return timer;
}

std::shared_ptr<FrameCheck> PendingSteps::eachFrame(const std::shared_ptr<rt::EventDispatcher>& object,
                                                    std::function<bool()> check) {
    if (!object) throw std::invalid_argument("a per-frame check needs the object whose frames it watches");
    std::erase_if(checks_, [](const auto& c) { return !c->armed(); });
    auto frameCheck = FrameCheck::start(object, std::move(check));
    // The caller still gets a handle, with armed() already false.
    if (cancelled()) frameCheck->cancel();
    else checks_.push_back(frameCheck);
    return frameCheck;
}

std::function<void()> PendingSteps::guard(std::function<void()> step) const {
    // A weak pointer lets the callback outlive this object: it then does nothing. One made after
    // cancelAll starts with an expired pointer and never runs.
    return [alive = std::weak_ptr<const bool>(alive_), step = std::move(step)] {
        if (alive.lock()) step();
    };
}

void PendingSteps::cancelAll() {
    // This is the only lasting strong reference, so guarded steps are shut off before the handles
    // are cancelled one by one.
    alive_.reset();
    for (auto& delay : delays_) delay.cancel();
    delays_.clear();
    for (auto& check : checks_) check->cancel();
    checks_.clear();
    // Kept, stopped: the step that ends the level may be running inside one of their ticks.
    for (auto& timer : timers_) timer->stop();
}

}  // namespace lv
