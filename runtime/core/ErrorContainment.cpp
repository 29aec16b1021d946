/*
 * Logs the exception in flight on stderr, then tells the listeners of events(), and lets nothing
 * further out. guard() runs a step and hands whatever it throws to contain() as the program's
 * error.
 */
#include "runtime/core/ErrorContainment.h"

#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "runtime/core/ContainedErrorEvent.h"

namespace rt {

namespace {

std::string messageOf(const std::exception_ptr& error) {
    try {
        // An exception_ptr can only be looked into by throwing it again.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is no std::exception";
    }
}

}  // namespace

EventDispatcher& ErrorContainment::events() {
    static auto* source = new std::shared_ptr<EventDispatcher>(std::make_shared<EventDispatcher>());  // for the run
    return **source;
}

void ErrorContainment::contain(const Domain& domain) noexcept {
    // A listener failing on the news is logged, but not told of again: that could go on for ever.
    static bool telling = false;
    std::string message = messageOf(std::current_exception());
    std::string where = domain.isProgram() ? "the program" : domain.name();
    try {
        std::cerr << "game: error in " << where << ": " << message << std::endl;
        // Reached with telling set when another error is contained while dispatchEvent is still
        // running.
        if (telling) return;
        telling = true;
        ContainedErrorEvent event(domain, where, message);
        events().dispatchEvent(event);
        telling = false;
    } catch (...) {
        // Without this reset one failed listener would silence the news of all later errors.
        telling = false;
        std::cerr << "game: a listener of contained errors failed on the error in " << where << std::endl;
    }
}

void ErrorContainment::guard(const std::function<void()>& step) noexcept {
    try {
        step();
    } catch (...) {
        contain(Domain::program());
    }
}

}  // namespace rt
