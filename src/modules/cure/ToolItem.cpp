/*
 * Runs a tool's drag from pick-up to release and turns what it passes over into events. A drag
 * start sets the status, announces the targets and starts a per-frame check; that check hands the
 * spot under the tool to setCurrentCureItem, which tells the old spot it is released and the new
 * one it is caught. The spot's progress and cleaned events come back here and become the tool's
 * mean progress and its all-cleaned event. Tools that depend on this one listen for that last
 * event, and their status decides whether the drag property is attached.
 */
#include "src/modules/cure/ToolItem.h"

#include <algorithm>

#include "runtime/tween/Tween.h"
#include "src/layout/GameInfo.h"
#include "src/layout/LayoutUtils.h"
#include "src/modules/cure/CureItemProperty.h"
#include "src/modules/cure/CureItemStatus.h"
#include "src/modules/cure/CureModule.h"
#include "src/modules/cure/ToolItemProperty.h"
#include "src/modules/cure/ToolItemStatus.h"
#include "src/property/PropertyEvent.h"
#include "src/property/PropertyManager.h"

namespace kit {

namespace {
constexpr double ZOOM_OUT_SECONDS = 0.5;
constexpr double FADE_IN_SECONDS = 0.3;
constexpr double TIP_POINTS = 80;
constexpr double TIP_DELAY_MS = 300;
}  // namespace

ToolItem::ToolItem(std::shared_ptr<rt::Sprite> clip, int flags)
    : _ui(std::move(clip)), _propertyValue(flags), _status(ToolItemStatus::NORMAL) {}

std::shared_ptr<ToolItem> ToolItem::self() { return std::static_pointer_cast<ToolItem>(shared_from_this()); }

void ToolItem::init() {
    dragableProperty = std::make_shared<DragableProperty>(false, true);
    dragableProperty->addEventListener(PropertyEvent::DRAG_START, this, &ToolItem::onDragStart);
    dragableProperty->addEventListener(PropertyEvent::DRAG_RELEASE, this, &ToolItem::onDragRelease);
    attachDrag();
    hitMC = _ui->getChildByName("hit_mc");
}

void ToolItem::attachDrag() {
    // Every change to a status other than "unavailable" comes through here, so a property that
    // already has its display object is not added again.
    if (!dragableProperty->ui()) PropertyManager::addProperty(_ui, dragableProperty);
}

void ToolItem::detachDrag() { PropertyManager::removeProperty(std::static_pointer_cast<IProperty>(dragableProperty)); }

void ToolItem::setStatus(const std::string& status) {
    if (status == _status) return;
    // Holds the tool through the dispatch, since a listener may drop the last other reference to
    // it.
    auto keep = self();
    _status = status;
    if (status == ToolItemStatus::UNAVAILABLE)
        detachDrag();
    else
        attachDrag();
    dispatchEvent(CureEvent(CureEvent::TOOL_STATUS_CHANGE, nullptr, keep));
}

void ToolItem::setAvailable(bool available) {
    if (available && _status == ToolItemStatus::UNAVAILABLE) setStatus(ToolItemStatus::NORMAL);
    if (!available && _status == ToolItemStatus::NORMAL) setStatus(ToolItemStatus::UNAVAILABLE);
}

void ToolItem::setTargetCureItems(CureItems targets) {
    _targetCureItems = std::move(targets);
    deriveAvailability();
}

ToolItem::ToolItems ToolItem::dependToolItems() const {
    ToolItems tools;
    for (const auto& weak : _dependToolItems)
        if (auto tool = weak.lock()) tools.push_back(tool);
    return tools;
}

void ToolItem::setDependToolItems(const ToolItems& tools) {
    if (tools.empty()) return;
    _dependToolItems.assign(tools.begin(), tools.end());
    deriveAvailability();
}

// Stops at the first unfinished dependency, so later ones get no listener yet. With A done and B
// and C unfinished, it listens to A and B; when B finishes, onDependencyDone runs the walk again
// and it reaches C. Without dependencies the tool is "normal".
void ToolItem::deriveAvailability() {
    bool ready = true;
    for (const auto& tool : dependToolItems()) {
        tool->addEventListener(CureEvent::TOOL_ALL_DIRTY_CLEANED, this, &ToolItem::onDependencyDone);
        if (!tool->allTargetCureItemCleaned()) {
            ready = false;
            break;
        }
    }
    setStatus(ready ? ToolItemStatus::NORMAL : ToolItemStatus::UNAVAILABLE);
}

void ToolItem::onDependencyDone(CureEvent& e) {
    e.toolItem()->removeEventListener(CureEvent::TOOL_ALL_DIRTY_CLEANED, this, &ToolItem::onDependencyDone);
    deriveAvailability();
}

void ToolItem::onDragStart(rt::Event&) {
    bringToFront();
    setStatus(ToolItemStatus::DRAGGING);
    aimTargets();
    showPickUpTip();
    auto module = _cureModule.lock();
    if (module && module->toolItemClickSound) module->toolItemClickSound->play();
    _ui->addEventListener(rt::Event::ENTER_FRAME, this, &ToolItem::onFrame);
}

void ToolItem::bringToFront() {
    auto container = _ui->parent();
    if (!container) return;
    // Only two children trade places: the former top child takes the tool's old depth and the rest
    // keep theirs.
    container->swapChildren(_ui, container->getChildAt(container->numChildren() - 1));
}

void ToolItem::aimTargets() {
    if (!_targetCureItems) return;
    auto keep = self();
    // Walks a copy, so a listener that replaces the targets during a dispatch cannot invalidate
    // the loop.
    for (const auto& spot : CureItems(*_targetCureItems))
        if (spot->available()) spot->dispatchEvent(CureEvent(CureEvent::DIRTY_AIMED, spot, keep));
}

void ToolItem::showPickUpTip() {
    auto board = tips();
    if (!board || !_targetCureItems) return;
    auto module = _cureModule.lock();
    // Only the first available target that was never cleaned gets a tip. The module needs no check
    // here, because tips() returns a board only through a live module.
    for (const auto& spot : *_targetCureItems) {
        if (!spot->available() || spot->cleanedTimes() != 0) continue;
        auto picture = module->tipClass();
        // The size follows the screen density: at a factor of 2, 160 goes into the conversion to
        // stage width.
        double side = LayoutUtils::screenWidthToFlashWidth(TIP_POINTS * GameInfo::dpiScaleFactor());
        picture->setWidth(side);
        picture->setHeight(side);
        currentTipName = tipName(*spot);
        board->showTip(currentTipName, spot->ui(), picture, 0, false, TIP_DELAY_MS);
        return;
    }
}

// Joins both instance names, as in "tool_1:dirty_1_2". onFrame rebuilds the same name to take away
// the tip of the spot it catches.
std::string ToolItem::tipName(const CureItem& spot) const { return _ui->name() + ":" + spot.ui()->name(); }

void ToolItem::removeTip(const std::string& name) const {
    if (auto board = tips()) board->removeTip(name);
}

// Tips are off without a module, with showTip off or without the level's tip board.
std::shared_ptr<CureTips> ToolItem::tips() const {
    auto module = _cureModule.lock();
    return module && module->showTip ? module->tips : nullptr;
}

void ToolItem::onFrame(rt::Event&) {
    if (!_targetCureItems) return;
    auto keep = self();
    auto winner = spotUnderTool();
    setCurrentCureItem(winner);
    // The catch flags or a listener may have changed the status just above; a tool that is no
    // longer held must not return to "dragging" or "cleaning".
    if (_status == ToolItemStatus::UNAVAILABLE || _status == ToolItemStatus::NORMAL) return;
    if (!winner) return setStatus(ToolItemStatus::DRAGGING);
    setStatus(ToolItemStatus::CLEANING);
    removeTip(tipName(*winner));
}

std::shared_ptr<CureItem> ToolItem::spotUnderTool() const {
    rt::Point toolPoint = _ui->localToGlobal({0, 0});
    // Where targets overlap, the earlier one in the list wins.
    for (const auto& spot : *_targetCureItems)
        if (spot->available() && spot->status() != CureItemStatus::CLEANED && covers(*spot, toolPoint)) return spot;
    return nullptr;
}

bool ToolItem::covers(const CureItem& spot, rt::Point toolPoint) const {
    if (hitMC) return hitMC->hitTestObject(*spot.ui());
    return spot.ui()->hitTestPoint(toolPoint.x, toolPoint.y);
}

void ToolItem::setCurrentCureItem(const std::shared_ptr<CureItem>& spot) {
    // Runs every frame, so this check limits the caught and released events to real changes.
    if (spot == _currentCureItem) return;
    auto keep = self();
    if (auto old = _currentCureItem) {
        // Only the progress listener goes. The cleaned listener stays, so a spot that completes
        // after the tool has left it still reaches onSpotCleaned.
        old->removeEventListener(CureEvent::DIRTY_CLEANING_PROGRESS, this, &ToolItem::onSpotProgress);
        old->dispatchEvent(CureEvent(CureEvent::DIRTY_RELEASED, old, keep));
    }
    _currentCureItem = spot;
    if (spot) {
        spot->dispatchEvent(CureEvent(CureEvent::DIRTY_CATCHED, spot, keep));
        spot->addEventListener(CureEvent::DIRTY_CLEANING_PROGRESS, this, &ToolItem::onSpotProgress);
        spot->addEventListener(CureEvent::DIRTY_CLEANED, this, &ToolItem::onSpotCleaned);
        applyCatchFlags(*spot);
    }
    dispatchEvent(CureEvent(CureEvent::TOOL_CURRENT_DIRTY_CHANGE, spot, keep));
}

// The first three flags exclude each other in this order, while hiding is checked separately:
// flags 1 and 4 together only remove the clip, but 4 and 32 both apply.
void ToolItem::applyCatchFlags(CureItem& spot) {
    if (has(ToolItemProperty::DISAPEAR_WHEN_CATCHED)) {
        dragableProperty->stopDragging(false);
        detachDrag();
        leaveContainer();
    } else if (has(ToolItemProperty::ZOOM_OUT_WHEN_CATCHED)) {
        dragableProperty->stopDragging(false);
        detachDrag();
        zoomOutOnto(spot);
    } else if (has(ToolItemProperty::GO_BACK_WHEN_CATCHED)) {
        dragableProperty->stopDragging(true);
    }
    if (has(ToolItemProperty::HIDE_UNTILL_CLEANED_WHEN_CATCHED)) {
        _ui->setVisible(false);
        dragableProperty->stopDragging(true);
    }
}

void ToolItem::zoomOutOnto(const CureItem& spot) {
    rt::Point onSpot = spot.ui()->localToGlobal({0, 0});
    // The tween sets x and y in the parent's coordinates, so the spot's global origin is converted
    // into them first.
    if (auto container = _ui->parent()) onSpot = container->globalToLocal(onSpot);
    std::weak_ptr<ToolItem> weak = self();
    rt::Tween::to(_ui, ZOOM_OUT_SECONDS,
                  {{"x", onSpot.x}, {"y", onSpot.y}, {"width", 0.0}, {"height", 0.0}, {"alpha", 0.0}},
                  {.onComplete = [weak] {
                      if (auto tool = weak.lock()) tool->leaveContainer();
                  }});
}

void ToolItem::leaveContainer() {
    if (auto container = _ui->parent()) container->removeChild(_ui);
}

void ToolItem::onSpotProgress(CureEvent& e) {
    if (!_targetCureItems || _targetCureItems->empty()) return;
    double sum = 0;
    for (const auto& spot : *_targetCureItems) {
        bool resets = (spot->propertyValue() & CureItemProperty::RESET_WHEN_CLEANED) != 0;
        bool doneBefore = resets && spot->cleanedTimes() > 0;
        // A resetting spot that was cleaned before counts as 1 unless it is the one now reporting.
        // With such a spot, a reporting one at 0.5 and an untouched one at 0, the mean is 1.5 / 3
        // = 0.5.
        sum += doneBefore && spot != e.cureItem() ? 1 : spot->cleanedProgress();
    }
    double mean = sum / static_cast<double>(_targetCureItems->size());
    dispatchEvent(CureEvent(CureEvent::TOOL_CLEANING_PROGRESS, e.cureItem(), self(), mean));
}

void ToolItem::onDragRelease(rt::Event&) {
    _ui->removeEventListener(rt::Event::ENTER_FRAME, this, &ToolItem::onFrame);
    // A tool made "unavailable" during the drag keeps that status on release.
    if (_status != ToolItemStatus::UNAVAILABLE) setStatus(ToolItemStatus::NORMAL);
    removeTip(currentTipName);
}

void ToolItem::onSpotCleaned(CureEvent& e) {
    auto keep = self();
    // Lets go of the spot first, so it gets its released event before the tool returns, fades in
    // or reports completion.
    setCurrentCureItem(nullptr);
    if (_status == ToolItemStatus::CLEANING) setStatus(ToolItemStatus::DRAGGING);
    if (has(ToolItemProperty::GO_BACK_WHEN_CLEANED))
        dragableProperty->stopDragging(true);
    else if (has(ToolItemProperty::HIDE_UNTILL_CLEANED_WHEN_CATCHED))
        fadeIn();
    if (!everyTargetCleaned()) return;
    // Set before the event goes out, because dependent tools read it when they derive their
    // availability again.
    _allTargetCureItemCleaned = true;
    if (has(ToolItemProperty::UNAVAILABLE_WHEN_ALL_CLEANED)) setStatus(ToolItemStatus::UNAVAILABLE);
    dispatchEvent(CureEvent(CureEvent::TOOL_ALL_DIRTY_CLEANED, e.cureItem(), keep));
}

void ToolItem::fadeIn() {
    // Transparent before visible, so the tool does not flash at its old opacity.
    _ui->setAlpha(0);
    _ui->setVisible(true);
    rt::Tween::to(_ui, FADE_IN_SECONDS, {{"alpha", 1.0}});
}

bool ToolItem::everyTargetCleaned() const {
    // Targets never set count as not cleaned, but an empty list passes. Counting completions
    // rather than reading the status keeps a spot that has reset itself counted.
    if (!_targetCureItems) return false;
    return std::all_of(_targetCureItems->begin(), _targetCureItems->end(),
                       [](const auto& spot) { return spot->cleanedTimes() > 0; });
}

}  // namespace kit
