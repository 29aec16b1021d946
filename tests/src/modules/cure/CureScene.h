#pragma once
// A stage with a pointer, timeline spots and tools made in code, and a module whose events are
// logged as "type" or "type:spot/tool" in the order the module relays them.
#include <memory>
#include <string>
#include <vector>

#include "src/modules/cure/CureEvent.h"
#include "src/modules/cure/CureModule.h"
#include "tests/src/property/PropertyScene.h"

namespace curetest {

using propertytest::clip;

class CureScene : public propertytest::PropertyScene {
protected:
    void SetUp() override {
        PropertyScene::SetUp();
        cure->showTip = false;
        for (const char* type :
             {kit::CureEvent::DIRTY_CATCHED, kit::CureEvent::DIRTY_RELEASED, kit::CureEvent::DIRTY_CLEANED,
              kit::CureEvent::TOOL_STATUS_CHANGE, kit::CureEvent::TOOL_CURRENT_DIRTY_CHANGE,
              kit::CureEvent::TOOL_ALL_DIRTY_CLEANED, kit::CureEvent::MODULE_ALL_DIRTY_CLEANED})
            cure->addEventListener(type, [this](rt::Event& e) { log.push_back(describe(e)); });
    }

    static std::string describe(const rt::Event& e) {
        auto& c = dynamic_cast<const kit::CureEvent&>(e);
        std::string who;
        if (c.cureItem()) who = c.cureItem()->ui()->name();
        if (c.toolItem()) who += (who.empty() ? "" : "/") + c.toolItem()->ui()->name();
        return who.empty() ? e.type() : e.type() + ":" + who;
    }

    // A spot clip of `frames` frames on the stage.
    std::shared_ptr<rt::MovieClip> spotClip(const std::string& name, double x, double y, int frames = 5) {
        auto c = clip(name, frames, x, y, 40, 40);
        stage->addChild(c);
        return c;
    }
    // A four-frame tool clip of 20 x 20 in the tray at the bottom left.
    std::shared_ptr<rt::MovieClip> toolClip(const std::string& name, double x = 10) {
        auto c = clip(name, 4, x, 300, 20, 20);
        stage->addChild(c);
        return c;
    }
    // Picks the tool up at its middle and brings its origin to (x, y).
    void dragTo(const kit::ToolItem& tool, double x, double y) {
        auto ui = tool.ui();
        double dx = x - ui->x(), dy = y - ui->y();
        pointer.press(ui->x() + 10, ui->y() + 10);
        pointer.move(ui->x() + 10 + dx, ui->y() + 10 + dy);
        frames(1);
    }
    void frames(int n) { rt::Scheduler::instance().advanceFrames(n); }

    std::shared_ptr<kit::CureModule> cure = std::make_shared<kit::CureModule>();
    std::vector<std::string> log;
};

}  // namespace curetest
