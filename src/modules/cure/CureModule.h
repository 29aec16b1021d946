#pragma once
// The treat-and-clean mechanic of a scene. The level hands it the editor's spot clips and tool
// clips; the module binds each tool to its spots by instance name ("tool_1" cleans "dirty_1_1",
// "dirty_1_2", ...), resolves which tools wait for others, relays the items' events and fires
// "moduleAllDirtyCleaned" whenever a completion finds every spot clean.
//
//   auto cure = std::make_shared<CureModule>();
//   cure->showTip = false;
//   cure->addEventListener(CureEvent::MODULE_ALL_DIRTY_CLEANED, this, &Level::onAllClean);
//   cure->addCureItemUI(dirty_1_1);
//   cure->addToolItemUI(tool_1, ToolItemProperty::GO_BACK_WHEN_CLEANED);
//
// Spots and tools are only ever added; the module owns them for its life.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "src/modules/cure/CureEvent.h"
#include "src/modules/cure/CureItem.h"
#include "src/modules/cure/CureSettings.h"
#include "src/modules/cure/CureTips.h"
#include "src/modules/cure/ToolItem.h"

namespace kit {

class CureModule : public rt::EventDispatcher, public CureSettings {
public:
    // None without a clip. Throws std::invalid_argument "存在相同命名的护理元素:" + key when a spot
    // holds the key already; nothing changes then.
    std::shared_ptr<CureItem> addCureItemUI(const std::shared_ptr<rt::MovieClip>& clip, int flags = 0);
    // None without a clip. A tool under a key already taken replaces the old one in the map; the
    // old one keeps working. A timeline clip becomes an MCToolItem.
    std::shared_ptr<ToolItem> addToolItemUI(const std::shared_ptr<rt::Sprite>& clip, int flags = 0,
                                            const std::vector<std::string>& dependsOn = {});

    std::shared_ptr<CureItem> getCureItemByName(const std::string& key) const;
    std::shared_ptr<ToolItem> getToolItemByName(const std::string& key) const;

    // The level's tips; none shows none.
    std::shared_ptr<CureTips> tips;

private:
    template <class T>
    struct OrderedMap {
        std::vector<std::string> keys;
        std::unordered_map<std::string, T> values;
        void put(const std::string& key, T value) {
            if (!values.count(key)) keys.push_back(key);
            values[key] = std::move(value);
        }
        T get(const std::string& key) const {
            auto it = values.find(key);
            return it == values.end() ? T{} : it->second;
        }
    };

    std::shared_ptr<CureModule> self();
    void buildCureSystem();
    void bindDependencies(const std::string& key, ToolItem& tool);
    void bindTargets(const std::string& key, ToolItem& tool);
    static std::string spotPrefix(const std::string& toolKey);
    void relay(CureEvent& e);
    void relayCleaned(CureEvent& e);
    bool allCleaned() const;

    OrderedMap<std::shared_ptr<CureItem>> cureItemMap;
    OrderedMap<std::shared_ptr<ToolItem>> toolItemMap;
    std::unordered_map<std::string, std::vector<std::string>> toolDependMap;
    // Tools replaced under their key: still owned, still relayed.
    std::vector<std::shared_ptr<ToolItem>> replacedTools_;
};

}  // namespace kit
