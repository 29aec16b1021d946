#pragma once
#include <memory>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Scheduler.h"

namespace rt {

// An interval timer: "timer" every `delay` ms while running, and "timerComplete" after the last
// tick when a repeat count is set (0 repeats forever). Ticks stop when the timer is destroyed.
class Timer : public EventDispatcher {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    // Stops and sets the count back to 0.
    void reset();

    bool running() const { return running_; }
    int currentCount() const { return currentCount_; }
    double delay() const { return delay_; }
    void setDelay(double ms);
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count) { repeatCount_ = count; }

private:
    void scheduleNext();
    void tick();

    double delay_;
    int repeatCount_;
    int currentCount_ = 0;
    bool running_ = false;
    std::shared_ptr<Scheduler::Task> task_;
};

}  // namespace rt
