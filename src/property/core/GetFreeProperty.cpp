/*
 * Puts a gate in front of a button's pointer events. init hooks the gate and ends the property at
 * once if ads are off or the id was used before; otherwise onPointer decides for each event
 * whether it passes or is stopped, and a stopped press asks for the ad. The list of used ids is
 * static and shared by all instances, while oneTimeDoneEvents_ holds the passes of one instance.
 * Every way of ending runs through disposeSelf, which takes off the listeners and the host call
 * handler.
 */
#include "src/property/core/GetFreeProperty.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "runtime/display/Sprite.h"
#include "src/api/API_internal.h"
#include "src/api/AdAPI.h"
#include "src/layout/GameInfo.h"

namespace kit {

namespace {
constexpr const char* NO_MORE_ADS_CALL = "LUMIVO_NO_MORE_ADS";
constexpr const char* GATED_TYPES[] = {rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_UP, rt::MouseEvent::CLICK};
}  // namespace

GetFreeProperty::GetFreeProperty(std::shared_ptr<rt::DisplayObject> getFreeUI, std::optional<std::string> id,
                                 bool interceptStage, bool oneTime)
    : getFreeUI(std::move(getFreeUI)), id(std::move(id)), oneTime(oneTime), interceptStage(interceptStage) {
    if (auto sprite = std::dynamic_pointer_cast<rt::Sprite>(this->getFreeUI)) {
        sprite->setMouseEnabled(false);
        sprite->setMouseChildren(false);
    }
}

std::vector<std::string>& GetFreeProperty::shownAdIDs() {
    static std::vector<std::string> ids;
    return ids;
}

const std::vector<std::string>& GetFreeProperty::hasShownAdIDs() { return shownAdIDs(); }

void GetFreeProperty::init(property_internal) {
    std::shared_ptr<rt::EventDispatcher> source = ui();
    if (interceptStage) {
        source = GameInfo::stage();
        if (!source) throw std::logic_error("GetFreeProperty: interceptStage needs GameInfo::init to know the stage");
    }
    for (const char* type : GATED_TYPES)
        source->addEventListener(type, this, &GetFreeProperty::onPointer, rt::EventDispatcher::MAX_PRIORITY);
    // Set before the checks below, because end() disposes the property and dispose finds the
    // listeners to remove through this pointer.
    listenedOn_ = source;

    if (AdAPI::noMoreAdsIsSet()) return end();
    // Kept as a member because dispose removes the handler by this same pointer. It stays null
    // when ads are off at attach, hence the null check there.
    hostCallObserver_ = std::make_shared<const std::function<void(const std::string&)>>(
        [this](const std::string& name) { onHostCall(name); });
    API_internal::addAPICallHandler(hostCallObserver_, this);
    // An id whose ad was asked already in this run opens the gate for good. (Without an id there
    // is nothing to check, whenever the button reaches the stage.)
    auto& shown = shownAdIDs();
    if (id && std::find(shown.begin(), shown.end(), *id) != shown.end()) end();
}

void GetFreeProperty::dispose(property_internal key) {
    if (!attached()) return;
    if (hostCallObserver_) API_internal::removeAPICallHandler(hostCallObserver_);
    hostCallObserver_.reset();
    if (auto source = listenedOn_.lock())
        for (const char* type : GATED_TYPES) source->removeEventListener(type, this, &GetFreeProperty::onPointer);
    listenedOn_.reset();
    PropertyBase::dispose(key);
}

void GetFreeProperty::onPointer(rt::MouseEvent& e) {
    auto self = weak_from_this().lock();  // the gated action may end the property
    auto button = ui();
    if (!button) return;
    // On the stage the gate hears taps made elsewhere too; those must go on untouched.
    if (interceptStage && !button->hitTestPoint(e.stageX(), e.stageY())) return;
    if (oneTime && passesOnce(e.type())) return;
    e.stopImmediatePropagation();
    // Only the press asks for an ad; a release or click that gets here is just stopped.
    if (e.type() == rt::MouseEvent::MOUSE_DOWN) doGetFreeAction();
    // The passes are filled at the click, the last event of a tap, so that the gated tap's own
    // release cannot use one up. The next tap then removes its press, release and click from the
    // list one by one, and the tap after that is gated again.
    if (oneTime && e.type() == rt::MouseEvent::CLICK)
        oneTimeDoneEvents_.assign(std::begin(GATED_TYPES), std::end(GATED_TYPES));
}

bool GetFreeProperty::passesOnce(const std::string& type) {
    auto it = std::find(oneTimeDoneEvents_.begin(), oneTimeDoneEvents_.end(), type);
    if (it == oneTimeDoneEvents_.end()) return false;
    oneTimeDoneEvents_.erase(it);
    // The last pass is spent, so the next press will be gated and the badge announces it.
    if (oneTimeDoneEvents_.empty()) showBadge(true);
    return true;
}

void GetFreeProperty::doGetFreeAction() {
    AdAPI::showEmbedUIAd(0);
    showBadge(false);
    if (id) shownAdIDs().push_back(*id);
    // In normal mode ui() is empty from here on, so an override that calls this first can no
    // longer reach the button afterwards.
    if (!oneTime) disposeSelf();
}

void GetFreeProperty::onHostCall(const std::string& name) {
    if (name == NO_MORE_ADS_CALL && attached()) end();
}

void GetFreeProperty::showBadge(bool shown) {
    if (getFreeUI) getFreeUI->setVisible(shown);
}

void GetFreeProperty::end() {
    showBadge(false);
    disposeSelf();
}

}  // namespace kit
