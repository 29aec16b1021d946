/*
 * Orders its three tools through registration rules alone, without listeners of its own, and
 * changes the desk's picture in a hook of the base panel.
 */
#include "levels/qk001/Level4_3.h"

#include "levels/qk001/CareRegistration.h"
#include "src/modules/cure/ToolItemProperty.h"

namespace qk001 {

std::shared_ptr<Level4_3> Level4_3::create() {
    using P = kit::ToolItemProperty;
    constexpr int BACK_THEN_DONE = P::GO_BACK_WHEN_CLEANED | P::UNAVAILABLE_WHEN_ALL_CLEANED;
    auto panel = std::make_shared<Level4_3>(Passkey{});
    // Comes before the registration, which works on the panel's cure module and art.
    panel->build(SYMBOL);
    // Tools of other numbers are not part of this task.
    registerTree(*panel->cure(), *panel->art(),
                 {{"tool_1", BACK_THEN_DONE}, {"tool_2", BACK_THEN_DONE, {"tool_1"}},
                  {"tool_3", P::ZOOM_OUT_WHEN_CATCHED, {"tool_2"}}});
    return panel;
}

void Level4_3::beforeComplete() {
    lv::part<rt::MovieClip>(*part<rt::DisplayObjectContainer>("dirtys"), "desk")->gotoAndStop(TIDY_FRAME);
}

}  // namespace qk001
