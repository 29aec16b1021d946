/*
 * Runs one-shot tasks and frame hooks on a virtual clock that moves only when it is advanced.
 * advanceTo repeatedly picks whichever is due first, the next task or the next frame, sets the
 * clock to that moment and runs it, until nothing is left within the limit. Callables may
 * schedule, cancel or add hooks while they run, so work is detached or copied before it is called.
 * Delays are a layer above this, tying a task to the domain that made it.
 */
#include "runtime/core/Scheduler.h"

#include <cmath>
#include <stdexcept>

#include "runtime/core/Domain.h"
#include "runtime/core/ErrorContainment.h"
#include "runtime/core/EventDispatcher.h"

namespace rt {

struct Scheduler::Task {
    std::function<void()> fn;
    // Due time, then sequence number: this orders equal times by scheduling and lets cancel find
    // the task in the map.
    std::pair<double, std::uint64_t> key;
    bool done = false;
};

Scheduler& Scheduler::instance() {
    static Scheduler* scheduler = new Scheduler();  // lives as long as the process
    return *scheduler;
}

// frameRate_ already holds its default of 60 here, so the first frame is due at about 16.67 ms.
Scheduler::Scheduler() : nextFrameAt_(1000.0 / frameRate_) {
    addFrameHook(ENTER_FRAME_PHASE, [] { EventDispatcher::broadcastEnterFrame(); });
}

void Scheduler::setFrameRate(double fps) {
    // Written as a negation so that NaN is refused too.
    if (!(fps > 0)) throw std::invalid_argument("frame rate must be positive");
    frameRate_ = fps;
    // The part of the current frame already elapsed is dropped: at 10 ms, a change to 50 frames
    // per second puts the next frame at 30 ms.
    nextFrameAt_ = now_ + 1000.0 / fps;
}

std::uint64_t Scheduler::addFrameHook(int phase, FrameHook hook) {
    std::uint64_t id = nextHookId_++;
    hooks_.emplace(phase, std::make_pair(id, std::move(hook)));
    return id;
}

void Scheduler::removeFrameHook(std::uint64_t id) {
    for (auto it = hooks_.begin(); it != hooks_.end(); ++it)
        if (it->second.first == id) {
            hooks_.erase(it);
            return;
        }
}

std::shared_ptr<Scheduler::Task> Scheduler::schedule(double at, std::function<void()> fn) {
    auto task = std::make_shared<Task>();
    task->fn = std::move(fn);
    // A time in the past is raised to now, so the task queues behind those already due at this
    // moment.
    task->key = {std::max(at, now_), nextSeq_++};
    tasks_.emplace(task->key, task);
    return task;
}

void Scheduler::cancel(const std::shared_ptr<Task>& task) {
    if (!task || task->done) return;
    task->done = true;
    tasks_.erase(task->key);
    // Frees whatever the callable captured, even while a handle keeps the task itself.
    task->fn = nullptr;
}

void Scheduler::advance(double ms) { advanceTo(now_ + std::max(0.0, ms)); }

void Scheduler::advanceFrames(int count) {
    for (int i = 0; i < count; ++i) advanceTo(nextFrameAt_);
}

void Scheduler::advanceTo(double time) {
    while (true) {
        double taskAt = tasks_.empty() ? INFINITY : tasks_.begin()->first.first;
        // On a tie the task runs before the frame. With tasks at 5 and 30, a frame at 20 and a
        // limit of 25, the order is task, frame, stop, and the clock ends at 25.
        if (taskAt <= nextFrameAt_ && taskAt <= time) {
            runNextDue(time);
        } else if (nextFrameAt_ <= time) {
            now_ = nextFrameAt_;
            // Moved on before the hooks run, so a hook that calls setFrameRate has the last word
            // on the next frame.
            nextFrameAt_ += 1000.0 / frameRate_;
            runFrame();
        } else {
            break;
        }
    }
    if (time > now_) now_ = time;
}

bool Scheduler::runNextDue(double limit) {
    if (tasks_.empty()) return false;
    auto it = tasks_.begin();
    if (it->first.first > limit) return false;
    std::shared_ptr<Task> task = it->second;
    // Unlinked and marked done before the call, so a callable that cancels its own task changes
    // nothing.
    tasks_.erase(it);
    now_ = std::max(now_, task->key.first);
    task->done = true;
    std::function<void()> fn = std::move(task->fn);
    if (fn) ErrorContainment::guard(fn);
    return true;
}

void Scheduler::runFrame() {
    ++frameCount_;
    // A hook removed during the frame is no longer found by its id, and one added waits for the
    // next frame.
    std::vector<std::uint64_t> ids;
    for (auto& [phase, hook] : hooks_) ids.push_back(hook.first);
    for (auto id : ids) {
        for (auto& [phase, hook] : hooks_)
            if (hook.first == id) {
                // The copy lets a hook remove itself while it runs; the break then leaves the loop
                // before its iterator is used again.
                FrameHook fn = hook.second;
                ErrorContainment::guard(fn);
                break;
            }
    }
}

std::int64_t getTimer() { return static_cast<std::int64_t>(std::floor(Scheduler::instance().now())); }

struct Delay::State : DomainBound {
    std::function<void()> fn;
    std::shared_ptr<Scheduler::Task> task;
    void cancelForUnload() override {
        fn = nullptr;
        // With its handle dropped, the task's callable holds the last reference to this state:
        // cancelling it destroys the state, so nothing of the state may be touched afterwards.
        std::shared_ptr<Scheduler::Task> pending = std::move(task);
        Scheduler::instance().cancel(pending);
    }
};

void Delay::cancel() {
    if (!state_) return;
    Scheduler::instance().cancel(state_->task);
    state_->fn = nullptr;
}

bool Delay::pending() const { return state_ && state_->task && !state_->task->done; }

Delay setTimeout(std::function<void()> fn, double ms) {
    Delay delay;
    auto state = std::make_shared<Delay::State>();
    if (state->cancelledByUnload()) return delay;
    state->fn = std::move(fn);
    // The scheduled task owns the state until it runs or is cancelled.
    state->task = Scheduler::instance().schedule(Scheduler::instance().now() + std::max(0.0, ms), [state] {
        std::function<void()> run = std::move(state->fn);
        // A delay that falls due while its domain is frozen is dropped, not postponed.
        if (!run || state->frozen()) return;
        runIn(state->domain(), run);
    });
    delay.state_ = state;
    return delay;
}

}  // namespace rt
