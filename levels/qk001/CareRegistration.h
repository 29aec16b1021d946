#pragma once
// How the cat care level and its panels hand their editor clips to a care module. Dirt is every
// clip whose name begins with "dirty_" in any letter case; a tool is a clip that one of the
// caller's rules takes by the beginning of its name, and gets that rule's flags and dependencies
// (the flags of its name's "$" fields are added by the module). A dirt or tool that is no clip
// throws std::logic_error naming it.
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "src/modules/cure/CureModule.h"

namespace qk001 {

struct ToolRule {
    ToolRule(std::string prefix, int flags = 0, std::vector<std::string> dependsOn = {}, bool ignoreCase = false)
        : prefix(std::move(prefix)), flags(flags), dependsOn(std::move(dependsOn)), ignoreCase(ignoreCase) {}
    std::string prefix;
    int flags;
    std::vector<std::string> dependsOn;
    bool ignoreCase;
};
// Tried in order; the first that takes a name wins, and a name no rule takes is no tool.
using ToolRules = std::vector<ToolRule>;

bool beginsWith(const std::string& name, const std::string& prefix, bool ignoreCase);

// The direct children of `container`, in child order.
void registerChildren(kit::CureModule& cure, const rt::DisplayObjectContainer& container, const ToolRules& rules);
// Every clip under `root`, in child order, each before the clips inside it.
void registerTree(kit::CureModule& cure, const rt::DisplayObjectContainer& root, const ToolRules& rules);

}  // namespace qk001
