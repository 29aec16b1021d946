#pragma once
// A dirt spot: a timeline clip whose frames run from dirty (frame 1) to clean (its last frame).
// While a tool rests on it the clip plays; when the tool leaves it stops; reaching the last frame
// completes the spot. Tools drive it with "dirtyAimed", "dirtyCatched" and "dirtyReleased" sent
// to the spot itself; it answers with "dirtyCleaningProgress" and "dirtyCleaned".
//
// Made by the care module with CureItem::create, which runs init once the spot is shared.
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/MovieClip.h"
#include "src/modules/cure/CureEvent.h"

namespace kit {

class CureModule;

class CureItem : public rt::EventDispatcher {
public:
    static constexpr double STAY_CHECK_MS = 500;
    static constexpr double STAY_DISTANCE = 5;

    CureItem(std::shared_ptr<rt::MovieClip> clip, int flags = 0);

    template <class T = CureItem, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto item = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<CureItem*>(item.get())->init();
        return item;
    }

    const std::shared_ptr<rt::MovieClip>& ui() const { return _ui; }
    bool available() const { return _available; }
    // Shows or hides the clip and puts it back on frame 1, stopped; the status is kept.
    void setAvailable(bool available);
    int propertyValue() const { return _propertyValue; }
    const std::string& status() const { return _status; }
    int cleanedTimes() const { return _cleanedTimes; }
    double cleanedProgress() const;
    bool cleaned() const;

    // Back to "normal" on frame 1, stopped. A running stay check goes on.
    void reset();
    // Pairs this spot with one that takes turns with it. Throws std::invalid_argument "不可以为空"
    // without a partner and std::logic_error "You can not reset this value!" on a second call.
    void setAvailableAfter(const std::shared_ptr<CureItem>& other);

protected:
    virtual void init();
    virtual void dirtyCatchedHandler(CureEvent& e);
    virtual void dirtyReleasedHandler(CureEvent& e);
    virtual void dirtyCleaneddHandler(CureEvent& e);

    std::shared_ptr<rt::MovieClip> _ui;
    bool _available = true;
    int _propertyValue;
    std::string _status;
    int _cleanedTimes = 0;
    std::weak_ptr<CureItem> _availableAfter;
    std::weak_ptr<const CureModule> _cureModule;

private:
    friend class CureModule;

    bool has(int flag) const { return (_propertyValue & flag) != 0; }
    std::shared_ptr<CureItem> self();
    void dirtyAimedHandler(CureEvent& e);
    void playOn();
    void onLastFrame();
    void onClipFrame(rt::Event& e);
    void reportProgress();
    void setReporting(bool on);
    void startStayCheck();
    void stopStayCheck();
    void onStayTick(rt::Event& e);
    std::optional<rt::Point> pointerPosition() const;
    void celebrate();
    void onPartnerCleaned(CureEvent& e);
    void onOwnCleanedAfterPair(CureEvent& e);

    std::unique_ptr<rt::Timer> checkMovingTimer;
    std::optional<rt::Point> currentStayPoint;
    bool reporting_ = false;
};

}  // namespace kit
