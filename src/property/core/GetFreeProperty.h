#pragma once
// A get-free badge on a button: the button's first tap does not reach it, but asks the host for an
// embedded ad and hides the badge.
//
//   PropertyManager::addProperty(button, std::make_shared<GetFreeProperty>(badge, "free_pack_1"));
//
// The gate listens at the highest priority for press, release and click on the button (or, with
// interceptStage, on the stage of GameInfo, for taps within the button's bounds) and stops them.
// Normal mode opens the gate at the first press and ends there; with an ad id the gate stays open
// for every later property of that id during the run. One-time mode gates every second tap: after a
// gated tap the press, release and click of the next one pass once each, then the badge shows again.
// When ads are off (at attach, or once the game sends "LUMIVO_NO_MORE_ADS"), the badge hides and the
// property ends.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/input/MouseEvent.h"
#include "src/api/API.h"
#include "src/property/inner/PropertyBase.h"

namespace kit {

class GetFreeProperty : public PropertyBase {
public:
    // A sprite badge is made to take no pointer input, so taps on it land on the button beneath.
    explicit GetFreeProperty(std::shared_ptr<rt::DisplayObject> getFreeUI = nullptr,
                             std::optional<std::string> id = std::nullopt, bool interceptStage = false,
                             bool oneTime = false);

    // The ad ids an ad was asked for during this run.
    static const std::vector<std::string>& hasShownAdIDs();
    // One-time mode: the pointer event types still to pass after a gated tap.
    const std::vector<std::string>& oneTimeDoneEvents() const { return oneTimeDoneEvents_; }

    // Throws std::logic_error with interceptStage before GameInfo knows the stage.
    void init(property_internal key) override;
    void dispose(property_internal key) override;

protected:
    // What a gated press does.
    virtual void doGetFreeAction();

    std::shared_ptr<rt::DisplayObject> getFreeUI;
    std::optional<std::string> id;
    bool oneTime;

private:
    static std::vector<std::string>& shownAdIDs();

    void onPointer(rt::MouseEvent& e);
    // Whether the event passes as one of the tap after a gated one.
    bool passesOnce(const std::string& type);
    void onHostCall(const std::string& name);
    void showBadge(bool shown);
    void end();

    bool interceptStage;
    std::vector<std::string> oneTimeDoneEvents_;
    std::weak_ptr<rt::EventDispatcher> listenedOn_;
    API::CallObserver hostCallObserver_;
};

}  // namespace kit
