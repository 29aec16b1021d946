#include "src/game/OwedStep.h"

#include <utility>

#include "runtime/core/Domain.h"
#include "runtime/core/Scheduler.h"

namespace kit {

struct OwedStep::State {
    std::function<void()> step;

    void run() {
        if (auto owed = std::exchange(step, nullptr)) owed();
    }
    // The last callback is gone without having run: the step is still owed.
    ~State() {
        if (!step) return;
        rt::Domain::Scope programCode(rt::Domain::program());
        rt::setTimeout(std::move(step), 0);
    }
};

OwedStep::OwedStep(std::function<void()> step) : state_(std::make_shared<State>()) { state_->step = std::move(step); }

std::function<void()> OwedStep::callback() const {
    return [state = state_] { state->run(); };
}

void OwedStep::cancel() { state_->step = nullptr; }

}  // namespace kit
