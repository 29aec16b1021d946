/*
 * Sorts the children of a container into spots and tools by name and adds them to a care module.
 * Both entry points send each child through registerOne; registerTree also descends into movie
 * clips.
 */
#include "levels/qk001/CareRegistration.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

#include "levels/care/CareParts.h"
#include "runtime/display/MovieClip.h"

namespace qk001 {

namespace {

// The pointer leads into `rules`, so it is good only while that vector lives unchanged. Order
// matters: with "tool_1" before "tool_", the name "tool_12" gets the first rule.
const ToolRule* ruleFor(const ToolRules& rules, const std::string& name) {
    auto it = std::find_if(rules.begin(), rules.end(),
                           [&](const ToolRule& r) { return beginsWith(name, r.prefix, r.ignoreCase); });
    return it == rules.end() ? nullptr : &*it;
}

// The module takes a missing clip for "nothing to add", which would leave a task that never ends.
template <class T>
std::shared_ptr<T> clipOf(const std::shared_ptr<rt::DisplayObject>& child) {
    auto clip = std::dynamic_pointer_cast<T>(child);
    if (!clip) throw std::logic_error("the care element '" + child->name() + "' is not a clip");
    return clip;
}

void registerOne(kit::CureModule& cure, const std::shared_ptr<rt::DisplayObject>& child, const ToolRules& rules) {
    const std::string& name = child->name();
    // Spots are tested first, so a rule whose prefix also fits a spot's name cannot turn it into a
    // tool. Names that fit neither are skipped silently.
    if (lv::isSpotName(name)) {
        cure.addCureItemUI(clipOf<rt::MovieClip>(child));
    } else if (const ToolRule* rule = ruleFor(rules, name)) {
        cure.addToolItemUI(clipOf<rt::Sprite>(child), rule->flags, rule->dependsOn);
    }
}

}  // namespace

bool beginsWith(const std::string& name, const std::string& prefix, bool ignoreCase) {
    // std::equal reads as many characters of the name as the prefix has, so a shorter name must be
    // refused first.
    if (name.size() < prefix.size()) return false;
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
    // hence the casts.
    auto same = [ignoreCase](char a, char b) {
        return ignoreCase ? std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b))
                          : a == b;
    };
    return std::equal(prefix.begin(), prefix.end(), name.begin(), same);
}

void registerChildren(kit::CureModule& cure, const rt::DisplayObjectContainer& container, const ToolRules& rules) {
    for (const auto& child : container.children()) registerOne(cure, child, rules);
}

void registerTree(kit::CureModule& cure, const rt::DisplayObjectContainer& root, const ToolRules& rules) {
    for (const auto& child : root.children()) {
        registerOne(cure, child, rules);
        // Descends whether or not the child was registered, which is how tools inside a plain
        // group clip are found. A child that is no MovieClip is not searched, even if it was added
        // as a tool.
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(child)) registerTree(cure, *clip, rules);
    }
}

}  // namespace qk001
