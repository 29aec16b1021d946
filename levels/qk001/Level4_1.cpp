/*
 * Offers the tools of a care panel in three groups, one visible at a time. Each tool that has
 * cleaned all its spots is noted in finishedTools_, and when the visible group's three are there,
 * the next group is shown. The panel's completion is left to the base class.
 */
#include "levels/qk001/Level4_1.h"

#include "levels/qk001/CareRegistration.h"
#include "src/modules/cure/CureEvent.h"
#include "src/modules/cure/CureName.h"
#include "src/modules/cure/ToolItemProperty.h"

namespace qk001 {

namespace {
constexpr const char* GROUPS[] = {"tools1", "tools2", "tools3"};
}  // namespace

std::shared_ptr<Level4_1> Level4_1::create() {
    auto panel = std::make_shared<Level4_1>(Passkey{});
    panel->build(SYMBOL);
    // Has to follow build(), which creates the module and the art.
    panel->cure()->addEventListener(kit::CureEvent::TOOL_ALL_DIRTY_CLEANED, panel.get(),
                                    &Level4_1::onToolAllDirtyCleaned);
    registerTree(*panel->cure(), *panel->art(),
                 {{"tool_", kit::ToolItemProperty::ZOOM_OUT_WHEN_CATCHED, {}, true}});
    panel->offer("tools1");
    return panel;
}

void Level4_1::onToolAllDirtyCleaned(rt::Event& e) {
    auto& event = static_cast<kit::CureEvent&>(e);
    finishedTools_.insert(kit::CureName::key(event.toolItem()->ui()->name()));
    // Finished keys stay in the set, so without the visibility test tool_4's event would match
    // this first branch again and the second would never be reached.
    if (part("tools1")->visible() && finished({"tool_1", "tool_2", "tool_3"})) offer("tools2");
    else if (part("tools2")->visible() && finished({"tool_4", "tool_5", "tool_6"})) offer("tools3");
}

bool Level4_1::finished(std::initializer_list<const char*> keys) const {
    for (const char* key : keys)
        if (!finishedTools_.count(key)) return false;
    return true;
}

void Level4_1::offer(const char* group) {
    // Showing one group hides the other two.
    for (const char* g : GROUPS) part(g)->setVisible(std::string(g) == group);
}

}  // namespace qk001
