#pragma once
// Tweens: numeric properties of an object driven from one value to another over time.
//
//   Tween::to(clip, 0.4, {{"x", 0.0}});                                  // default ease: Ease::quadOut
//   Tween::from(bubble, 2.2, {{"alpha", 0.0}}, {.ease = Ease::linear});  // from 0 to its current alpha
//   Tween::to(hand, 3, {{"x", bx}, {"y", by}}, {.delay = 1, .onComplete = [this] { back(); }});
//   Tween::killTweensOf(clip.get());                                     // waiting ones too
//   auto call = Tween::delayedCall(0.5, [this] { next(); });  call->kill();
//
// Tweens step in the scheduler's tween phase of every frame, on the scheduler's clock (measured
// from the moment they were made), and the last step sets the end values exactly; a tween of 0 s
// sets them at its first step. A tween holds its target weakly: once the target is gone
// the tween is dropped without touching it. When a tween starts (after its delay) it takes the
// properties it animates over from the other running tweens of its target; those go on with
// their remaining properties, and one left with none ends without completing. Tweens still waiting
// for their delay are never taken over. Each tween belongs to the code domain current when it was
// made, runs its callbacks inside it, and is cancelled (without completing) when it unloads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Animatable.h"
#include "runtime/core/Domain.h"
#include "runtime/tween/TweenOptions.h"

namespace rt {

class TweenEngine;

class Tween : public DomainBound {
public:
    // From the target's values at the start to `values` over `seconds`.
    // Errors (std::invalid_argument): no target; a negative or non-finite duration or delay; a
    // repeat below -1; no ease; a non-finite value; a property given twice or that the target
    // does not have. Nothing has changed when an error is thrown.
    static std::shared_ptr<Tween> to(std::shared_ptr<Animatable> target, double seconds, TweenValues values,
                                     TweenOptions options = {});
    // From `values` to the target's current values, which are read now; the target is set to
    // `values` at once, so it shows them while the tween waits for its delay. Errors as for to().
    static std::shared_ptr<Tween> from(std::shared_ptr<Animatable> target, double seconds, TweenValues values,
                                       TweenOptions options = {});
    // Runs `fn` once, in the tween phase of the first frame `seconds` from now or later.
    static std::shared_ptr<Tween> delayedCall(double seconds, std::function<void()> fn);

    // Ends every tween of the target, running or still waiting. With `complete` they jump to their
    // end values and complete, in the order they were made; otherwise they stop where they are.
    static void killTweensOf(const Animatable* target, bool complete = false);
    // True while the target has a tween that runs or waits for its delay.
    static bool isTweening(const Animatable* target);

    // Made only by the factories above (public for std::make_shared).
    struct Passkey {
    private:
        friend class Tween;
        Passkey() = default;
    };
    Tween(Passkey, std::shared_ptr<Animatable> target, double seconds, TweenOptions options);
    ~Tween() override = default;

    // Ends this tween; with `complete` it first jumps to its end values and completes.
    void kill(bool complete = false);
    // Neither finished nor killed.
    bool active() const { return phase_ != Phase::Done; }
    // Past its delay and still active.
    bool running() const { return phase_ == Phase::Running; }

private:
    friend class TweenEngine;
    enum class Phase { Waiting, Running, Done };
    struct Property {
        std::string name;
        double start;
        double end;
    };

    static std::shared_ptr<Tween> make(std::shared_ptr<Animatable> target, double seconds, TweenValues values,
                                       TweenOptions options, bool from);

    // Called by the engine on every frame with the scheduler's time.
    void step(double now);
    // Gives up the properties that `starter` animates; a tween left with none ends.
    void yieldTo(const Tween& starter);
    bool sameTarget(const Tween& other) const;
    bool targets(const Animatable* target) const { return key_ == target && !target_.expired(); }
    const Animatable* key() const { return key_; }

    // One frame's progress, inside the tween's domain.
    void advance(const std::shared_ptr<Animatable>& target, double now);
    void begin(Animatable* target);
    void apply(Animatable& target, double eased);
    void complete();
    void drop();
    void cancelForUnload() override { drop(); }

    std::weak_ptr<Animatable> target_;
    const Animatable* key_;
    std::vector<Property> properties_;
    bool from_ = false;
    double startAt_;
    double durationMs_;
    int repeat_;
    EaseFunction ease_;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
    Phase phase_ = Phase::Waiting;
};

}  // namespace rt
