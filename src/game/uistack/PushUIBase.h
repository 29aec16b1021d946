#pragma once
// A page of the screen stack: a sprite holding the page's content, with four transitions the
// stack asks for. Here they do nothing and never call their callback; PushUIBySliding slides.
//
// Making one: PushUIBase::create(content) or, for a subclass, PushUIBase::make<Sub>(args...), so
// the content moves into the page at once (it leaves any page it sat in before). A page made with
// plain std::make_shared takes its content in when it is first added to a container.
#include <functional>
#include <memory>

#include "runtime/display/Sprite.h"

namespace kit {

class IUIStack;

class PushUIBase : public rt::Sprite {
public:
    using Callback = std::function<void()>;

    explicit PushUIBase(std::shared_ptr<rt::DisplayObject> content = nullptr);
    static std::shared_ptr<PushUIBase> create(std::shared_ptr<rt::DisplayObject> content = nullptr) {
        return make<PushUIBase>(std::move(content));
    }
    template <class T, class... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        auto page = std::make_shared<T>(std::forward<Args>(args)...);
        page->adoptContent();
        return page;
    }

    const std::shared_ptr<rt::DisplayObject>& ui() const { return _ui; }
    // The stack this page was last pushed onto, while that stack lives and is shared.
    std::shared_ptr<IUIStack> uiStack() const { return _uiStack.lock(); }

    virtual void pushFromRight(Callback callback = nullptr);
    virtual void pushFromLeft(Callback callback = nullptr);
    virtual void popToRight(Callback callback = nullptr);
    virtual void popToLeft(Callback callback = nullptr);

protected:
    void prepareForTree() override { adoptContent(); }

    std::shared_ptr<rt::DisplayObject> _ui;
    std::weak_ptr<IUIStack> _uiStack;

private:
    friend class UIStackBase;
    void adoptContent();

    bool adopted_ = false;
};

}  // namespace kit
