/*
 * Registers spots and tools under keys taken from their clips' instance names and ties them
 * together by those keys. Every addition rebuilds the ties, so spots, tools and the tools they
 * depend on may be added in any order. Events of spots and tools are dispatched again on the
 * module, so a listener there hears them without knowing the sender beforehand. Each completed
 * spot also triggers a check for the end of the whole job. The module must be held by a shared
 * pointer before anything is added.
 */
#include "src/modules/cure/CureModule.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "src/modules/cure/CureItemProperty.h"
#include "src/modules/cure/CureName.h"
#include "src/modules/cure/MCToolItem.h"
#include "src/modules/cure/ToolItemProperty.h"

namespace kit {

std::shared_ptr<CureModule> CureModule::self() { return std::static_pointer_cast<CureModule>(shared_from_this()); }

std::shared_ptr<CureItem> CureModule::addCureItemUI(const std::shared_ptr<rt::MovieClip>& clip, int flags) {
    if (!clip) return nullptr;
    std::string key = CureName::key(clip->name());
    // Checked before anything is created, so a duplicate spot leaves the module unchanged.
    if (cureItemMap.values.count(key)) throw std::invalid_argument("存在相同命名的护理元素:" + key);
    // Flags from the name are added to those passed in; a name cannot switch one off.
    flags |= CureName::flags(clip->name(), CureItemProperty::NAME_FIELDS);
    auto spot = CureItem::create(clip, flags);
    // Set only after create has run init, so a spot's init cannot rely on its module.
    spot->_cureModule = self();
    spot->addEventListener(CureEvent::DIRTY_CLEANED, this, &CureModule::relayCleaned);
    for (const char* type : {CureEvent::DIRTY_CLEANING_PROGRESS, CureEvent::DIRTY_CATCHED, CureEvent::DIRTY_RELEASED})
        spot->addEventListener(type, this, &CureModule::relay);
    cureItemMap.put(key, spot);
    buildCureSystem();
    return spot;
}

std::shared_ptr<ToolItem> CureModule::addToolItemUI(const std::shared_ptr<rt::Sprite>& clip, int flags,
                                                    const std::vector<std::string>& dependsOn) {
    if (!clip) return nullptr;
    std::string key = CureName::key(clip->name());
    flags |= CureName::flags(clip->name(), ToolItemProperty::NAME_FIELDS);
    // A clip with a timeline gets the tool class made for one; a plain sprite gets the basic tool.
    auto timeline = std::dynamic_pointer_cast<rt::MovieClip>(clip);
    std::shared_ptr<ToolItem> tool = timeline ? std::shared_ptr<ToolItem>(ToolItem::create<MCToolItem>(timeline, flags))
                                              : ToolItem::create(clip, flags);
    tool->_cureModule = self();
    for (const char* type : {CureEvent::TOOL_ALL_DIRTY_CLEANED, CureEvent::TOOL_CLEANING_PROGRESS,
                             CureEvent::TOOL_CURRENT_DIRTY_CHANGE, CureEvent::TOOL_STATUS_CHANGE})
        tool->addEventListener(type, this, &CureModule::relay);
    // Unlike a spot, a tool may reuse a key. The earlier tool leaves the map but is kept alive in
    // this list.
    if (auto old = toolItemMap.get(key)) replacedTools_.push_back(old);
    toolItemMap.put(key, tool);
    // Without new dependencies, those stored earlier under the same key still apply.
    if (!dependsOn.empty()) toolDependMap[key] = dependsOn;
    buildCureSystem();
    return tool;
}

std::shared_ptr<CureItem> CureModule::getCureItemByName(const std::string& key) const { return cureItemMap.get(key); }

std::shared_ptr<ToolItem> CureModule::getToolItemByName(const std::string& key) const { return toolItemMap.get(key); }

void CureModule::buildCureSystem() {
    auto keep = self();
    // Walks a copy of the keys, so the loop stays valid if a listener adds a tool while ties are
    // being set.
    for (const auto& key : std::vector<std::string>(toolItemMap.keys)) {
        auto tool = toolItemMap.get(key);
        bindDependencies(key, *tool);
        bindTargets(key, *tool);
    }
}

void CureModule::bindDependencies(const std::string& key, ToolItem& tool) {
    auto stored = toolDependMap.find(key);
    if (stored == toolDependMap.end()) return;
    auto list = tool.dependToolItems();
    bool grew = false;
    for (const auto& dependKey : stored->second) {
        auto dependency = toolItemMap.get(dependKey);
        // A dependency not yet registered is passed over and picked up by the rebuild that follows
        // its addition. One already in the list is not added again.
        if (!dependency || std::find(list.begin(), list.end(), dependency) != list.end()) continue;
        list.push_back(dependency);
        grew = true;
    }
    if (grew) tool.setDependToolItems(list);
}

// Adds to the targets the tool already has and removes none. The closing underscore keeps numbers
// apart: "tool1" looks for "dirty1_", which matches "dirty1_a" but not "dirty10_a".
void CureModule::bindTargets(const std::string& key, ToolItem& tool) {
    std::string prefix = spotPrefix(key) + "_";
    auto list = tool.targetCureItems().value_or(ToolItem::CureItems{});
    for (const auto& spotKey : cureItemMap.keys) {
        auto spot = cureItemMap.get(spotKey);
        if (spotKey.rfind(prefix, 0) == 0 && std::find(list.begin(), list.end(), spot) == list.end())
            list.push_back(spot);
    }
    tool.setTargetCureItems(std::move(list));
}

// The first "tool" is found in any letter case and replaced, while the rest keeps its case:
// "handToolA" becomes "handdirtyA". A key without it is returned unchanged, so "brush" takes spots
// that begin with "brush_".
std::string CureModule::spotPrefix(const std::string& toolKey) {
    std::string lower = toolKey;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    auto at = lower.find("tool");
    if (at == std::string::npos) return toolKey;
    return toolKey.substr(0, at) + "dirty" + toolKey.substr(at + 4);
}

// A copy is sent because the original is still being dispatched on its spot or tool.
void CureModule::relay(CureEvent& e) { dispatchEvent(*e.clone()); }

void CureModule::relayCleaned(CureEvent& e) {
    // Keeps the module alive if a listener lets go of it during the relay, since allCleaned still
    // needs it.
    auto keep = self();
    // Relayed first, so listeners hear of the last spot before they hear that the job is done.
    relay(e);
    if (allCleaned()) dispatchEvent(CureEvent(CureEvent::MODULE_ALL_DIRTY_CLEANED));
}

bool CureModule::allCleaned() const {
    // all_of is true for an empty range, so a module without spots needs its own answer.
    if (cureItemMap.keys.empty()) return false;
    return std::all_of(cureItemMap.keys.begin(), cureItemMap.keys.end(),
                       [this](const std::string& key) { return cureItemMap.get(key)->cleaned(); });
}

}  // namespace kit
