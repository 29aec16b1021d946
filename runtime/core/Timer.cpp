/*
 * Builds a repeating tick from one-shot scheduler tasks: each tick counts itself, schedules its
 * successor and then dispatches. At most one task is pending, held in `task_`, so stopping or
 * changing the interval means cancelling that task.
 */
#include "runtime/core/Timer.h"

#include <algorithm>
#include <stdexcept>

namespace rt {

Timer::Timer(double delayMs, int repeatCount) : delay_(delayMs), repeatCount_(repeatCount) {
    if (delayMs < 0) throw std::invalid_argument("timer delay must not be negative");
}

Timer::~Timer() { Scheduler::instance().cancel(task_); }

void Timer::setDelay(double ms) {
    if (ms < 0) throw std::invalid_argument("timer delay must not be negative");
    delay_ = ms;
    // A running timer begins a whole new interval from now; its count is kept.
    if (running_) {
        Scheduler::instance().cancel(task_);
        scheduleNext();
    }
}

void Timer::start() {
    if (running_) return;
    running_ = true;
    scheduleNext();
}

void Timer::stop() {
    running_ = false;
    Scheduler::instance().cancel(task_);
    task_.reset();
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

// A delay of 0 becomes 0.001 ms, because a task rescheduled for the same instant would keep
// advanceTo looping forever.
void Timer::scheduleNext() {
    auto& s = Scheduler::instance();
    // The tick task refers to the timer only while it is scheduled; the destructor cancels it.
    task_ = s.schedule(s.now() + std::max(delay_, 0.001), [this] { tick(); });
}

void Timer::tick() {
    task_.reset();
    if (!running_) return;
    // A listener may drop the last reference to this timer.
    auto keepAlive = weak_from_this().lock();
    ++currentCount_;
    bool last = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    // Comes before the dispatch so that a listener calling stop() cancels the next tick.
    if (!last) scheduleNext();
    else running_ = false;
    Event tickEvent(TIMER);
    dispatchEvent(tickEvent);
    if (last) {
        Event done(TIMER_COMPLETE);
        dispatchEvent(done);
    }
}

}  // namespace rt
