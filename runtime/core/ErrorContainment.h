#pragma once
// Where an error stops. The code of a content file runs inside that file's domain; an exception
// that leaves such code where other code called into it (a listener, timer, delay, tween or frame
// action that the file set up, run by the program) stops there: it is logged on stderr with the
// file's name and its message, every listener of events() hears a ContainedErrorEvent, and the
// caller goes on. Within one domain errors travel up to its caller as usual, so the program's own
// errors go up to the clock or the main loop, which contain them the same way and go on with the
// frame. The framework listens to leave a level whose code failed; the tests listen to fail.
#include <functional>
#include <type_traits>
#include <utility>

#include "runtime/core/Domain.h"
#include "runtime/core/EventDispatcher.h"

namespace rt {

class ErrorContainment {
public:
    // Dispatches a ContainedErrorEvent for every error contained, after it is logged.
    static EventDispatcher& events();
    // Call inside a catch: logs the exception in flight as an error of `domain`'s code and tells
    // the listeners. Never throws.
    static void contain(const Domain& domain) noexcept;
    // Runs a step of the program's own that is independent of its neighbours (a task of the clock,
    // a frame's step for one object, an input event): an error that reaches here is contained as
    // the program's, and the neighbours still run.
    static void guard(const std::function<void()>& step) noexcept;
    // Whether entering `domain` from the code that runs now crosses into a content file's code.
    static bool entersContent(const Domain& domain) { return !domain.isProgram() && &domain != &Domain::current(); }
};

// Runs `fn` inside `domain`. When that enters a content file's code from other code, an error the
// code raises is contained here and `fn`'s default result is returned; otherwise it goes up.
template <class F>
auto runIn(Domain& domain, F&& fn) -> std::invoke_result_t<F&> {
    using Result = std::invoke_result_t<F&>;
    if (!ErrorContainment::entersContent(domain)) {
        Domain::Scope scope(domain);
        return fn();
    }
    try {
        Domain::Scope scope(domain);
        return fn();
    } catch (...) {
        ErrorContainment::contain(domain);
        return Result();
    }
}

}  // namespace rt
