#pragma once
// A step that the end of a slide is to run, and that is owed even when the slide never ends: a
// transition started on the page before that end drops the slide's callback (so does a page that
// does not slide), and the step then runs at the next turn instead. A step that turns out not to
// be owed, because nothing slid, is cancelled.
#include <functional>
#include <memory>

namespace kit {

class OwedStep {
public:
    explicit OwedStep(std::function<void()> step);

    // The callback to give the slide; it runs the step, once.
    std::function<void()> callback() const;
    void cancel();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace kit
