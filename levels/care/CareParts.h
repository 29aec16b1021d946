#pragma once
// The spots and tools of a care scene, handed to the care module from the containers the art
// groups them in. A spot is every direct child whose name begins with "dirty_" (any letter case);
// a tool is a direct child named exactly "tool_1" to "tool_6", so a name with "$" fields or a
// seventh tool stays out. Every tool vanishes while its spot cleans and retires once all its spots
// are clean.
#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "src/modules/cure/CureModule.h"
#include "src/modules/cure/ToolItemProperty.h"

namespace lv {

constexpr int CARE_TOOL_FLAGS =
    kit::ToolItemProperty::HIDE_UNTILL_CLEANED_WHEN_CATCHED | kit::ToolItemProperty::UNAVAILABLE_WHEN_ALL_CLEANED;
constexpr int CARE_TOOL_COUNT = 6;

// A care module with its defaults whose tools show their tips on the level's own tip board.
std::shared_ptr<kit::CureModule> newCureModule();

bool isSpotName(const std::string& name);
// The tool's number, 1 to 6, or 0 for a name that is no tool.
int toolNumber(const std::string& name);

// In child order.
void addSpots(kit::CureModule& cure, const rt::DisplayObjectContainer& container);
// Chained: each tool waits until the one numbered before it has cleaned all its spots.
void addTools(kit::CureModule& cure, const rt::DisplayObjectContainer& group, bool chained);

}  // namespace lv
