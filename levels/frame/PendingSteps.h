#pragma once
// The delayed and repeating steps of one level, and the callbacks it hands to tweens and other
// objects, all stopped at once when the level ends: after cancelAll() none of them runs again and
// new ones are refused (made, but never run).
//
//   steps.after(1500, [this] { finish(); });
//   steps.every(2500, [this] { showTip(); });
//   rt::Tween::to(card, 0.5, {{"x", 300.0}}, {.onComplete = steps.guard([this] { next(); })});
//   steps.eachFrame(card, [this] { return card->hitTestObject(*record) && (deliver(), true); });
#include <functional>
#include <memory>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Timer.h"

namespace lv {

// A check run on every frame of one object until it succeeds or is cancelled.
class FrameCheck {
public:
    static std::shared_ptr<FrameCheck> start(const std::shared_ptr<rt::EventDispatcher>& object,
                                             std::function<bool()> check);
    explicit FrameCheck(const std::shared_ptr<rt::EventDispatcher>& object) : object_(object) {}
    ~FrameCheck();
    FrameCheck(const FrameCheck&) = delete;
    FrameCheck& operator=(const FrameCheck&) = delete;

    void cancel();
    bool armed() const { return armed_; }

private:
    std::weak_ptr<rt::EventDispatcher> object_;
    rt::ListenerId id_ = 0;
    bool armed_ = true;
};

class PendingSteps {
public:
    PendingSteps();
    ~PendingSteps();
    PendingSteps(const PendingSteps&) = delete;
    PendingSteps& operator=(const PendingSteps&) = delete;

    // Runs `step` once, `ms` from now. The handle may cancel it earlier.
    rt::Delay after(double ms, std::function<void()> step);
    // Runs `step` every `ms` until the timer is stopped or the steps are cancelled.
    std::shared_ptr<rt::Timer> every(double ms, std::function<void()> step);
    // Runs `check` on each per-frame event of `object` until it returns true. The handle may cancel
    // it earlier. Throws std::invalid_argument for no object.
    std::shared_ptr<FrameCheck> eachFrame(const std::shared_ptr<rt::EventDispatcher>& object,
                                          std::function<bool()> check);
    // `step`, run only while the steps are not cancelled.
    std::function<void()> guard(std::function<void()> step) const;

    void cancelAll();
    bool cancelled() const { return !alive_; }

private:
    std::shared_ptr<const bool> alive_;
    std::vector<rt::Delay> delays_;
    std::vector<std::shared_ptr<rt::Timer>> timers_;
    std::vector<std::shared_ptr<FrameCheck>> checks_;
};

}  // namespace lv
