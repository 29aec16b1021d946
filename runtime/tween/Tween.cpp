/*
 * Checks, creates and steps tweens, from waiting through running to done. The factories validate
 * their input and hand the tween to TweenEngine, which calls step on each frame; step leads to
 * advance, which starts the tween when due, then sets values or completes it. Done is final, and
 * both ways of ending release the target and the callbacks. Callbacks may kill tweens or re-enter
 * the engine, so state is changed and callables are moved out before foreign code runs.
 */
#include "runtime/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "runtime/core/ErrorContainment.h"
#include "runtime/core/Scheduler.h"
#include "runtime/tween/TweenEngine.h"

namespace rt {

namespace {

// Frame times are sums of 1000/60 ms steps; a tween due on a frame must not miss it by their rounding.
constexpr double FRAME_CLOCK_ROUNDING_MS = 1e-6;

std::string show(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

void requireSeconds(double seconds, const char* what) {
    if (!std::isfinite(seconds) || seconds < 0)
        throw std::invalid_argument(std::string("tween ") + what + " must be a finite number of seconds, 0 or more (got " +
                                    show(seconds) + ")");
}

void requireOptions(const TweenOptions& options) {
    requireSeconds(options.delay, "delay");
    if (options.repeat < -1)
        throw std::invalid_argument("tween repeat must be -1 (forever) or more (got " + std::to_string(options.repeat) + ")");
    if (!options.ease) throw std::invalid_argument("tween ease must not be null");
}

// Checks the whole list before make changes the target. Only entries before the current one are
// searched for a duplicate, so the second mention is the one reported. The getNumber check is also
// what lets make dereference its result.
void requireValues(const Animatable& target, const TweenValues& values) {
    for (auto it = values.begin(); it != values.end(); ++it) {
        const std::string& name = it->first;
        double value = it->second;
        if (std::any_of(values.begin(), it, [&name](const auto& earlier) { return earlier.first == name; }))
            throw std::invalid_argument("tween property '" + name + "' is given twice");
        if (!std::isfinite(value))
            throw std::invalid_argument("tween value of '" + name + "' must be finite (got " + show(value) + ")");
        if (!target.getNumber(name))
            throw std::invalid_argument("tween target has no numeric property '" + name + "'");
    }
}

}  // namespace

// Times are kept in milliseconds: made at 1000 with a delay of 0.5 s, a tween starts at 1500. key_
// keeps the bare address for lookup and comparison after the weak target_ has expired, and must
// not be dereferenced.
Tween::Tween(Passkey, std::shared_ptr<Animatable> target, double seconds, TweenOptions options)
    : target_(target),
      key_(target.get()),
      startAt_(Scheduler::instance().now() + options.delay * 1000),
      durationMs_(seconds * 1000),
      repeat_(options.repeat),
      ease_(options.ease),
      onComplete_(std::move(options.onComplete)),
      onUpdate_(std::move(options.onUpdate)) {}

std::shared_ptr<Tween> Tween::to(std::shared_ptr<Animatable> target, double seconds, TweenValues values,
                                 TweenOptions options) {
    return make(std::move(target), seconds, std::move(values), std::move(options), false);
}

std::shared_ptr<Tween> Tween::from(std::shared_ptr<Animatable> target, double seconds, TweenValues values,
                                   TweenOptions options) {
    return make(std::move(target), seconds, std::move(values), std::move(options), true);
}

std::shared_ptr<Tween> Tween::make(std::shared_ptr<Animatable> target, double seconds, TweenValues values,
                                   TweenOptions options, bool from) {
    // All checks come before the tween is built, so a throw here leaves target and engine
    // untouched.
    if (!target) throw std::invalid_argument("tween target is null");
    requireSeconds(seconds, "duration");
    requireOptions(options);
    requireValues(*target, values);

    auto tween = std::make_shared<Tween>(Passkey{}, target, seconds, std::move(options));
    // A tween cancelled already at its making never reaches the engine or its target; the caller
    // still gets a non-null handle, which is no longer active.
    if (tween->cancelledByUnload()) {
        tween->drop();
        return tween;
    }
    tween->from_ = from;
    tween->properties_.reserve(values.size());
    for (auto& [name, value] : values) {
        // Read before the from-value is written, or the end value would be lost. With alpha now 1,
        // a from-tween given 0 stores start 0 and end 1, while a to-tween given 0 stores start 1
        // and end 0.
        double current = *target->getNumber(name);
        tween->properties_.push_back(from ? Property{name, value, current} : Property{name, current, value});
        if (from) target->setNumber(name, value);
    }
    TweenEngine::instance().add(tween);
    return tween;
}

std::shared_ptr<Tween> Tween::delayedCall(double seconds, std::function<void()> fn) {
    requireSeconds(seconds, "delay");
    if (!fn) throw std::invalid_argument("delayed call needs a function");
    TweenOptions options;
    options.delay = seconds;
    options.onComplete = std::move(fn);
    // A delayed call is a tween without target or properties and of zero length, so its first due
    // step goes straight to complete.
    auto call = std::make_shared<Tween>(Passkey{}, nullptr, 0, std::move(options));
    if (call->cancelledByUnload())
        call->drop();
    else
        TweenEngine::instance().add(call);
    return call;
}

void Tween::killTweensOf(const Animatable* target, bool complete) { TweenEngine::instance().killTweensOf(target, complete); }

bool Tween::isTweening(const Animatable* target) { return TweenEngine::instance().isTweening(target); }

void Tween::kill(bool complete) {
    if (!active()) return;
    if (complete)
        this->complete();
    else
        drop();
}

void Tween::step(double now) {
    if (!active() || frozen()) return;
    std::shared_ptr<Animatable> target = target_.lock();
    // key_ tells a lost target from a delayed call, which never had one.
    if (key_ && !target) return drop();
    if (now < startAt_ - FRAME_CLOCK_ROUNDING_MS) return;
    runIn(domain(), [&] { advance(target, now); });
}

void Tween::advance(const std::shared_ptr<Animatable>& target, double now) {
    if (phase_ == Phase::Waiting) begin(target.get());
    // The rounding allowance in step can let a tween start a hair early, which would make this
    // negative.
    double elapsed = std::max(0.0, now - startAt_);
    // Zero length ends here whatever the repeat, which keeps the division below from dividing by
    // zero and delayed calls from reaching *target. With 400 ms and repeat 2 the end is at 1200
    // ms; at 500 ms, fmod leaves 100, so the ease gets 0.25.
    if (durationMs_ <= 0 || (repeat_ >= 0 && elapsed >= durationMs_ * (repeat_ + 1) - FRAME_CLOCK_ROUNDING_MS))
        return complete();
    apply(*target, ease_(std::fmod(elapsed, durationMs_) / durationMs_));
    if (!onUpdate_) return;
    // The callback may kill this tween, which must not destroy the callable while it runs.
    std::function<void()> update = std::move(onUpdate_);
    update();
    // Put back only if the callback did not end the tween, since a finished one must hold no
    // callables.
    if (active() && !onUpdate_) onUpdate_ = std::move(update);
}

void Tween::begin(Animatable* target) {
    phase_ = Phase::Running;
    if (!target) return;
    // A from-tween keeps the start and end recorded in make; reading again would take the
    // from-value shown during the delay.
    if (!from_) {
        // A property the target lost while the tween waited is left out.
        std::erase_if(properties_, [&](Property& p) {
            std::optional<double> now = target->getNumber(p.name);
            if (now) p.start = *now;
            return !now;
        });
    }
    // Comes after the lost properties are removed, so that only those this tween will drive are
    // taken from others.
    TweenEngine::instance().takeOver(*this);
}

void Tween::apply(Animatable& target, double eased) {
    for (const Property& p : properties_) target.setNumber(p.name, p.start + (p.end - p.start) * eased);
}

void Tween::complete() {
    if (frozen()) return drop();
    // Set before any callback runs, so a kill from inside one returns at once and completion
    // cannot happen twice.
    phase_ = Phase::Done;
    std::shared_ptr<Animatable> target = target_.lock();
    // Empty if complete is reached from inside the update callback, because advance holds the
    // callable then; it is not run a second time.
    std::function<void()> update = std::move(onUpdate_);
    std::function<void()> done = std::move(onComplete_);
    target_.reset();
    if (key_ && !target) return;
    runIn(domain(), [&] {
        if (target) {
            for (const Property& p : properties_) target->setNumber(p.name, p.end);
            if (update) update();
        }
        if (done) done();
    });
}

void Tween::drop() {
    phase_ = Phase::Done;
    target_.reset();
    // Moved out first: destroying a callable may re-enter the engine.
    std::function<void()> update = std::move(onUpdate_);
    std::function<void()> done = std::move(onComplete_);
}

void Tween::yieldTo(const Tween& starter) {
    auto taken = std::erase_if(properties_, [&](const Property& p) {
        return std::any_of(starter.properties_.begin(), starter.properties_.end(),
                           [&](const Property& q) { return q.name == p.name; });
    });
    // A tween that had no properties to begin with loses nothing here and runs on to its
    // completion.
    if (taken > 0 && properties_.empty()) drop();
}

bool Tween::sameTarget(const Tween& other) const {
    // The address alone is not enough: a new object may reuse the memory of a dead one. Neither
    // pointer ordering before the other means both share one owner, which holds even for expired
    // pointers.
    return key_ == other.key_ && !target_.owner_before(other.target_) && !other.target_.owner_before(target_);
}

}  // namespace rt
