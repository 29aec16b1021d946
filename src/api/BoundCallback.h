#pragma once
// A callback kept by the bridge on behalf of some code: it runs inside the code domain that made it,
// never after that domain has unloaded, and never after its owner (when one is given) has died.
#include <memory>
#include <type_traits>
#include <utility>

#include "runtime/core/ErrorContainment.h"
#include "runtime/core/Trackable.h"

namespace kit {

template <class F>
class BoundCallback : public rt::DomainBound {
public:
    BoundCallback(std::shared_ptr<const F> fn, const rt::Trackable* owner)
        : fn_(cancelledByUnload() ? nullptr : std::move(fn)),
          identity_(fn_.get()),
          life_(owner ? owner->lifeToken() : std::weak_ptr<void>()),
          tracked_(owner != nullptr) {}

    // The function it was made with; compare only while live(), the address may be reused later.
    const void* identity() const { return identity_; }
    bool live() const { return fn_ && !(tracked_ && life_.expired()); }

    // Runs the function, or gives a default result when it may no longer run.
    template <class... A>
    auto operator()(A&&... args) const {
        using R = std::invoke_result_t<const F&, A...>;
        if (!live() || frozen()) return R();
        std::shared_ptr<const F> fn = fn_;  // it may drop itself while it runs
        return rt::runIn(domain(), [&]() -> R { return (*fn)(std::forward<A>(args)...); });
    }

private:
    void cancelForUnload() override { fn_.reset(); }

    std::shared_ptr<const F> fn_;
    const void* identity_;
    std::weak_ptr<void> life_;
    bool tracked_;
};

}  // namespace kit
