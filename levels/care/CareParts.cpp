/*
 * Fills a care scene's CureModule from the names of a container's direct children. Spots and tools
 * are picked out by name prefix, checked for the clip type the module needs and handed over in
 * child order; other children are passed by. A matching child of the wrong type throws, and
 * whatever was added before it stays in the module.
 */
#include "levels/care/CareParts.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "src/levelkit/CureTipBoard.h"

namespace lv {

namespace {

bool startsWithAnyCase(const std::string& text, const std::string& lowerPrefix) {
    // The length test must come first: std::equal reads as many characters of text as the prefix
    // has.
    return text.size() >= lowerPrefix.size() &&
           std::equal(lowerPrefix.begin(), lowerPrefix.end(), text.begin(),
                      [](char p, char c) { return p == std::tolower(static_cast<unsigned char>(c)); });
}

std::string toolName(int number) { return "tool_" + std::to_string(number); }

// The module takes a missing clip for "nothing to add", which would leave a scene that never ends.
template <class T>
std::shared_ptr<T> as(const std::shared_ptr<rt::DisplayObject>& child, const char* role, const char* kind) {
    auto clip = std::dynamic_pointer_cast<T>(child);
    if (!clip) throw std::logic_error(std::string("the ") + role + " '" + child->name() + "' is not " + kind);
    return clip;
}

}  // namespace

std::shared_ptr<kit::CureModule> newCureModule() {
    auto cure = std::make_shared<kit::CureModule>();
    cure->tips = std::make_shared<kit::CureTipBoard>();
    return cure;
}

bool isSpotName(const std::string& name) { return startsWithAnyCase(name, "dirty_"); }

int toolNumber(const std::string& name) {
    if (!startsWithAnyCase(name, "tool_")) return 0;
    // Comparing whole names keeps out near misses such as "tool_03" or "tool_2b", which give 0
    // like any other non-tool.
    for (int n = 1; n <= CARE_TOOL_COUNT; ++n)
        if (name == toolName(n)) return n;
    return 0;
}

void addSpots(kit::CureModule& cure, const rt::DisplayObjectContainer& container) {
    for (const auto& child : container.children()) {
        if (!isSpotName(child->name())) continue;
        cure.addCureItemUI(as<rt::MovieClip>(child, "spot", "a timeline clip"));
    }
}

void addTools(kit::CureModule& cure, const rt::DisplayObjectContainer& group, bool chained) {
    for (const auto& child : group.children()) {
        int n = toolNumber(child->name());
        if (n == 0) continue;
        std::vector<std::string> dependsOn;
        // The dependency follows the number, not the child order: tool_3 waits on tool_2 wherever
        // either stands in the group, and tool_1 waits on nothing.
        if (chained && n > 1) dependsOn.push_back(toolName(n - 1));
        cure.addToolItemUI(as<rt::Sprite>(child, "tool", "a sprite"), CARE_TOOL_FLAGS, dependsOn);
    }
}

}  // namespace lv
