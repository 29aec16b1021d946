#pragma once
// A care tool: a sprite the player drags over dirt spots. While held it looks every frame for the
// first of its targets under it (under its "hit_mc" child when it has one, else under its
// origin); the spot it rests on cleans, the spot it leaves stops. Its flags (ToolItemProperty)
// say what it does on catching a spot and when a caught spot is clean. It is "unavailable" until
// every tool it depends on has cleaned all its targets.
//
// Made by the care module with ToolItem::create, which runs init once the tool is shared.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Sprite.h"
#include "src/modules/cure/CureEvent.h"
#include "src/modules/cure/CureItem.h"
#include "src/modules/cure/CureTips.h"
#include "src/property/utils/DragableProperty.h"

namespace kit {

class CureModule;

class ToolItem : public rt::EventDispatcher {
public:
    using CureItems = std::vector<std::shared_ptr<CureItem>>;
    using ToolItems = std::vector<std::shared_ptr<ToolItem>>;

    ToolItem(std::shared_ptr<rt::Sprite> clip, int flags = 0);

    template <class T = ToolItem, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto tool = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<ToolItem*>(tool.get())->init();
        return tool;
    }

    const std::shared_ptr<rt::Sprite>& ui() const { return _ui; }
    int propertyValue() const { return _propertyValue; }
    const std::string& status() const { return _status; }
    const std::shared_ptr<CureItem>& currentCureItem() const { return _currentCureItem; }
    const std::optional<CureItems>& targetCureItems() const { return _targetCureItems; }
    // Re-derives the status from the dependencies, every time.
    void setTargetCureItems(CureItems targets);
    ToolItems dependToolItems() const;
    // An empty list is ignored; otherwise the status is re-derived.
    void setDependToolItems(const ToolItems& tools);
    bool allTargetCureItemCleaned() const { return _allTargetCureItemCleaned; }
    // Only between "normal" and "unavailable"; a held tool is left alone.
    void setAvailable(bool available);

    virtual void setStatus(const std::string& status);

protected:
    virtual void init();

    std::shared_ptr<rt::Sprite> _ui;
    int _propertyValue;
    std::string _status;
    std::shared_ptr<CureItem> _currentCureItem;
    std::optional<CureItems> _targetCureItems;
    std::vector<std::weak_ptr<ToolItem>> _dependToolItems;
    bool _allTargetCureItemCleaned = false;
    std::weak_ptr<const CureModule> _cureModule;

private:
    friend class CureModule;

    bool has(int flag) const { return (_propertyValue & flag) != 0; }
    std::shared_ptr<ToolItem> self();
    void attachDrag();
    void detachDrag();
    void deriveAvailability();
    void onDependencyDone(CureEvent& e);
    void onDragStart(rt::Event& e);
    void bringToFront();
    void aimTargets();
    void showPickUpTip();
    void removeTip(const std::string& name) const;
    std::string tipName(const CureItem& spot) const;
    std::shared_ptr<CureTips> tips() const;
    void onFrame(rt::Event& e);
    std::shared_ptr<CureItem> spotUnderTool() const;
    bool covers(const CureItem& spot, rt::Point toolPoint) const;
    void setCurrentCureItem(const std::shared_ptr<CureItem>& spot);
    void applyCatchFlags(CureItem& spot);
    void zoomOutOnto(const CureItem& spot);
    void leaveContainer();
    void onSpotProgress(CureEvent& e);
    void onDragRelease(rt::Event& e);
    void onSpotCleaned(CureEvent& e);
    void fadeIn();
    bool everyTargetCleaned() const;

    std::shared_ptr<DragableProperty> dragableProperty;
    std::shared_ptr<rt::DisplayObject> hitMC;
    std::string currentTipName;
};

}  // namespace kit
