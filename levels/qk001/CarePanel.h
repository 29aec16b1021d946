#pragma once
// A small care task of a room spot, shown by the level as a popup: its panel symbol at the centre
// of the design stage, a care module of its own (no tool tips) and a close button "close". When
// all its dirt is clean it says "complete" and closes 2 s later; the close button closes it at
// once. It says "close" at most once, and nothing of it runs afterwards.
//
//   auto panel = Level4_3::create();
//   panel->addEventListener(rt::Event::COMPLETE, this, &Level::onPanelComplete);
//   panel->addEventListener(kit::PopupProperty::CLOSE, this, &Level::onPanelClose);
#include <memory>
#include <string>

#include "levels/frame/PendingSteps.h"
#include "levels/frame/ScenePart.h"
#include "levels/qk001/TakesInput.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/input/MouseEvent.h"
#include "src/modules/cure/CureModule.h"

namespace qk001 {

class CarePanel : public rt::Sprite {
public:
    static constexpr double CLOSE_DELAY_MS = 2000;
    static constexpr const char* CLOSE_BUTTON = "close";

    bool completed() const { return completed_; }
    bool closed() const { return closed_; }
    const std::shared_ptr<rt::MovieClip>& art() const { return art_; }
    const std::shared_ptr<kit::CureModule>& cure() const { return cure_; }

protected:
    // Adds the symbol, makes the module and listens to it and to the close button.
    void build(const std::string& symbol);
    // A named part of the panel symbol; throws std::invalid_argument when it has none.
    template <class T = rt::DisplayObject>
    std::shared_ptr<T> part(const std::string& name) const {
        return lv::part<T>(*art_, name);
    }
    lv::PendingSteps& steps() { return steps_; }
    // Runs when all the dirt is clean, before "complete" goes out.
    virtual void beforeComplete() {}
    // Runs when the panel closes, before "close" goes out.
    virtual void beforeClose() {}

private:
    void onAllDirtyCleaned(rt::Event&);
    void onCloseClick(rt::MouseEvent&);
    void close();

    std::shared_ptr<rt::MovieClip> art_;
    std::shared_ptr<kit::CureModule> cure_;
    lv::PendingSteps steps_;
    bool completed_ = false;
    bool closed_ = false;
};

}  // namespace qk001
