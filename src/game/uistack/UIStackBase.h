#pragma once
// The screen stack: an ordered list of pages, bottom first, shown in a root container.
//
// Pushing a second or later page slides it in from the right while the page below leaves to the
// left; popping slides the top page out to the right and brings the new top back from the left.
// At least one page always stays. Pages taken off the list without a slide (splice, the inner
// pages of a multi-page pop) stay covered in the root container; the stack no longer knows them.
//
// The root container is held weakly: it is usually the game's main object, which owns the stack.
#include <memory>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "src/game/uistack/IUIStack.h"

namespace kit {

class UIStackBase : public IUIStack {
public:
    // Throws std::invalid_argument without a root container.
    explicit UIStackBase(std::shared_ptr<rt::DisplayObjectContainer> root);

    // Nothing once the root container has gone.
    std::shared_ptr<rt::DisplayObjectContainer> root() const override { return _root.lock(); }
    int length() const override { return static_cast<int>(_uiStack.size()); }
    std::shared_ptr<PushUIBase> pageAt(int position) const override;

    // Adds the page on top of the root container and the list. From the second page on, the page
    // enters from the right with the callback and the one below leaves to the left; the first page
    // is shown where it stands and its callback is never called.
    // Throws std::invalid_argument for no page and std::logic_error once the root has gone.
    void push(std::shared_ptr<PushUIBase> page, PushUIBase::Callback callback = nullptr) override;
    // Takes `count` pages off the top; the top one leaves to the right, the new top comes back from
    // the left with the callback. Returns the page that was the top, or nothing (and changes
    // nothing) when count is below 1 or fewer than count + 1 pages are listed.
    std::shared_ptr<PushUIBase> pop(int count = 1, PushUIBase::Callback callback = nullptr) override;
    // Takes up to `deleteCount` pages off the list from position `start` (0 = bottom); the display
    // is left as it is. Throws std::out_of_range for a start outside 0..length or a negative count.
    void splice(int start, int deleteCount) override;
    // Takes every page, or every page but the top, off the list and out of the root container,
    // bottom first, without transitions.
    virtual void clean(bool keepTop = true);

protected:
    std::weak_ptr<rt::DisplayObjectContainer> _root;
    std::vector<std::shared_ptr<PushUIBase>> _uiStack;

private:
    std::shared_ptr<rt::DisplayObjectContainer> liveRoot() const;
};

}  // namespace kit
