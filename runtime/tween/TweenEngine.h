#pragma once
// The registry that steps every tween once a frame, in the scheduler's tween phase, and finds the
// tweens of a target for overwrite and kill. Tween's static functions are its public face.
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/core/Animatable.h"
#include "runtime/tween/Tween.h"

namespace rt {

class TweenEngine {
public:
    static TweenEngine& instance();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    void add(std::shared_ptr<Tween> tween);
    void killTweensOf(const Animatable* target, bool complete);
    bool isTweening(const Animatable* target) const;
    // Gives `starter`'s properties to it, taking them from the other running tweens of its target.
    void takeOver(const Tween& starter);

private:
    TweenEngine();
    void step();
    void removeFinished();

    // In the order they were made, which is the order they step and complete in.
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::unordered_map<const Animatable*, std::vector<std::shared_ptr<Tween>>> byTarget_;
    bool stepping_ = false;
};

}  // namespace rt
