#pragma once
// The one-thread clock. Time is virtual: the window's main loop advances it to the real elapsed
// time, tests advance it by hand. Everything that falls due in an advance runs in due order
// (equal times in the order they were scheduled), frames included.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace rt {

class Scheduler {
public:
    static Scheduler& instance();

    // Milliseconds since the program started.
    double now() const { return now_; }
    // Runs everything that falls due within the next `ms` milliseconds, then stands at now + ms.
    void advance(double ms);
    void advanceTo(double time);
    // Runs frames until `count` more frames have passed (with the timers due in between).
    void advanceFrames(int count);

    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps);
    std::uint64_t frameCount() const { return frameCount_; }

    // Steps of every frame, in ascending phase: the runtime's enterFrame broadcast is phase 0,
    // timelines run at 100, tweens at 200, drawing at 1000.
    enum Phase { ENTER_FRAME_PHASE = 0, TIMELINE_PHASE = 100, TWEEN_PHASE = 200, RENDER_PHASE = 1000 };
    using FrameHook = std::function<void()>;
    std::uint64_t addFrameHook(int phase, FrameHook hook);
    void removeFrameHook(std::uint64_t id);

    // Low-level one-shot task at an absolute time; the delay helpers below are built on it.
    struct Task;
    std::shared_ptr<Task> schedule(double at, std::function<void()> fn);
    void cancel(const std::shared_ptr<Task>& task);
    std::size_t pendingTasks() const { return tasks_.size(); }

private:
    Scheduler();
    void runFrame();
    bool runNextDue(double limit);

    double now_ = 0;
    double frameRate_ = 60;
    double nextFrameAt_;
    std::uint64_t frameCount_ = 0;
    std::uint64_t nextSeq_ = 0;
    std::map<std::pair<double, std::uint64_t>, std::shared_ptr<Task>> tasks_;
    std::multimap<int, std::pair<std::uint64_t, FrameHook>> hooks_;
    std::uint64_t nextHookId_ = 1;
};

// The program clock in whole milliseconds.
std::int64_t getTimer();

// Handle of a one-shot delay. The delay runs inside the domain that made it, even when the handle
// is dropped; it ends early only by cancel() or when its domain unloads.
class Delay {
public:
    Delay() = default;
    void cancel();
    bool pending() const;
    explicit operator bool() const { return pending(); }

private:
    friend Delay setTimeout(std::function<void()> fn, double ms);
    struct State;
    std::shared_ptr<State> state_;
};

// Runs `fn` once after `ms` milliseconds (fractions allowed; 0 or 0.5 runs at the next turn).
Delay setTimeout(std::function<void()> fn, double ms);

}  // namespace rt
