#include "runtime/tween/TweenEngine.h"

#include <algorithm>

#include "runtime/core/ErrorContainment.h"
#include "runtime/core/Scheduler.h"

namespace rt {

TweenEngine& TweenEngine::instance() {
    static TweenEngine* engine = new TweenEngine();  // lives as long as the scheduler that calls it
    return *engine;
}

TweenEngine::TweenEngine() {
    Scheduler::instance().addFrameHook(Scheduler::TWEEN_PHASE, [this] { step(); });
}

void TweenEngine::add(std::shared_ptr<Tween> tween) {
    if (tween->key()) byTarget_[tween->key()].push_back(tween);
    tweens_.push_back(std::move(tween));
}

void TweenEngine::step() {
    // A callback that advances the clock must not step the same tweens again inside this pass.
    if (stepping_) return;
    stepping_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{stepping_};
    double now = Scheduler::instance().now();
    bool anyFinished = false;
    // Tweens made by callbacks during the pass are appended and step in it too, from their start.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> tween = tweens_[i];
        ErrorContainment::guard([&] { tween->step(now); });
        anyFinished = anyFinished || !tween->active();
    }
    if (anyFinished) removeFinished();
}

void TweenEngine::removeFinished() {
    for (const auto& tween : tweens_) {
        if (tween->active() || !tween->key()) continue;
        auto it = byTarget_.find(tween->key());
        if (it == byTarget_.end()) continue;
        std::erase(it->second, tween);
        if (it->second.empty()) byTarget_.erase(it);
    }
    std::erase_if(tweens_, [](const auto& t) { return !t->active(); });
}

void TweenEngine::killTweensOf(const Animatable* target, bool complete) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    // Completions may make or kill tweens of the same target: work on a copy.
    std::vector<std::shared_ptr<Tween>> list = it->second;
    for (const auto& tween : list)
        if (tween->targets(target)) tween->kill(complete);
}

bool TweenEngine::isTweening(const Animatable* target) const {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const auto& t) { return t->active() && t->targets(target); });
}

void TweenEngine::takeOver(const Tween& starter) {
    auto it = byTarget_.find(starter.key());
    if (it == byTarget_.end()) return;
    // Entries leave the list only at the end of a frame's pass; tweens made meanwhile are appended
    // and still wait for their start, so they are skipped.
    std::vector<std::shared_ptr<Tween>>& list = it->second;
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::shared_ptr<Tween> other = list[i];
        if (other.get() != &starter && other->running() && other->sameTarget(starter)) other->yieldTo(starter);
    }
}

}  // namespace rt
