/*
 * Runs a spot through "normal", "cleaning" and "cleaned" in answer to events dispatched on the
 * spot itself. A catch plays the clip, a release stops it, and the script on the last frame
 * dispatches the completion, which the spot's own handler turns into the new status. Status, clip
 * position and progress reporting must change together, so playing and stopping go hand in hand
 * with setReporting. Two spots can also be paired to take turns.
 */
#include "src/modules/cure/CureItem.h"

#include <cmath>
#include <stdexcept>

#include "runtime/display/Stage.h"
#include "src/modules/cure/CureItemProperty.h"
#include "src/modules/cure/CureItemStatus.h"
#include "src/modules/cure/CureModule.h"
#include "src/property/PropertyManager.h"
#include "src/property/effect/FlashEffectProperty.h"

namespace kit {

CureItem::CureItem(std::shared_ptr<rt::MovieClip> clip, int flags)
    : _ui(std::move(clip)), _propertyValue(flags), _status(CureItemStatus::NORMAL) {}

std::shared_ptr<CureItem> CureItem::self() { return std::static_pointer_cast<CureItem>(shared_from_this()); }

void CureItem::init() {
    _ui->gotoAndStop(1);
    // The spot owns the clip and the clip keeps this script, so a strong pointer here would form a
    // cycle and neither would be freed.
    std::weak_ptr<CureItem> weak = self();
    _ui->addFrameScript(_ui->totalFrames(), [weak] {
        if (auto item = weak.lock()) item->onLastFrame();
    });
    // Top priority lets the spot update its state before ordinary listeners, such as the module's,
    // ask for it.
    addEventListener(CureEvent::DIRTY_AIMED, this, &CureItem::dirtyAimedHandler, MAX_PRIORITY);
    addEventListener(CureEvent::DIRTY_CATCHED, this, &CureItem::dirtyCatchedHandler, MAX_PRIORITY);
    addEventListener(CureEvent::DIRTY_RELEASED, this, &CureItem::dirtyReleasedHandler, MAX_PRIORITY);
    addEventListener(CureEvent::DIRTY_CLEANED, this, &CureItem::dirtyCleaneddHandler, MAX_PRIORITY);
}

void CureItem::setAvailable(bool available) {
    _available = available;
    _ui->setVisible(available);
    _ui->gotoAndStop(1);
    setReporting(false);
}

// A hidden spot counts as fully done. Otherwise the share starts above zero: frame 1 of 20 gives
// 0.05 and frame 20 gives 1.
double CureItem::cleanedProgress() const {
    if (!_available) return 1;
    return static_cast<double>(_ui->currentFrame()) / _ui->totalFrames();
}

// Needs at least one completion and a clip at either end; frame 1 counts because a spot may be
// reset after completing. A later pass in mid-clip is not clean, nor is a paired spot while it is
// the one on show.
bool CureItem::cleaned() const {
    if (_cleanedTimes == 0) return false;
    int frame = _ui->currentFrame();
    if (frame != 1 && frame != _ui->totalFrames()) return false;
    return !(_availableAfter.lock() && _available);
}

// The count of completions is kept, so a spot cleaned earlier can still count as cleaned after a
// reset.
void CureItem::reset() {
    _status = CureItemStatus::NORMAL;
    _ui->gotoAndStop(1);
    setReporting(false);
}

void CureItem::setAvailableAfter(const std::shared_ptr<CureItem>& other) {
    if (!other) throw std::invalid_argument("不可以为空");
    if (_availableAfter.lock()) throw std::logic_error("You can not reset this value!");
    _availableAfter = other;
    // The second spot of a pair starts hidden unless its partner is already cleaned.
    setAvailable(other->status() == CureItemStatus::CLEANED);
    // Both swaps run at top priority, so they are finished before the module's listener checks
    // whether every spot is clean. When the partner completes, this spot appears and the pair is
    // still open; when this one completes, it hides and the pair can count as clean.
    other->addEventListener(CureEvent::DIRTY_CLEANED, this, &CureItem::onPartnerCleaned, MAX_PRIORITY);
    addEventListener(CureEvent::DIRTY_CLEANED, this, &CureItem::onOwnCleanedAfterPair, MAX_PRIORITY);
}

void CureItem::dirtyAimedHandler(CureEvent&) {
    if (has(CureItemProperty::RESET_WHEN_AIMED)) reset();
}

void CureItem::dirtyCatchedHandler(CureEvent&) {
    // A second catch while cleaning, or one on a cleaned spot, changes nothing.
    if (_status != CureItemStatus::NORMAL) return;
    _status = CureItemStatus::CLEANING;
    _ui->play();
    setReporting(true);
    if (has(CureItemProperty::STOP_CLEAN_WHEN_STAY)) startStayCheck();
}

void CureItem::dirtyReleasedHandler(CureEvent&) {
    if (_status == CureItemStatus::CLEANED) return;
    stopStayCheck();
    if (has(CureItemProperty::AUTO_CLEAN_WHEN_CATCHED)) {
        // Only a spot still cleaning plays on: one reset to "normal" by its completion is done.
        if (_status == CureItemStatus::CLEANING) playOn();
        return;
    }
    // The clip stops where it is, so the next catch carries on from that frame.
    _status = CureItemStatus::NORMAL;
    _ui->stop();
    setReporting(false);
}

// An auto-clean spot that the stay check had paused would otherwise stay dirty for good, since a
// catch leaves a spot that is cleaning alone.
void CureItem::playOn() {
    _ui->play();
    setReporting(true);
}

// Reporting is switched off before the completion goes out, so no progress event follows it.
void CureItem::onLastFrame() {
    // The last frame's report comes before the completion it leads to.
    if (reporting_) reportProgress();
    _ui->stop();
    setReporting(false);
    dispatchEvent(CureEvent(CureEvent::DIRTY_CLEANED, self()));
}

void CureItem::dirtyCleaneddHandler(CureEvent&) {
    // A repeated completion event neither counts twice nor plays the effects again.
    if (_status == CureItemStatus::CLEANED) return;
    _status = CureItemStatus::CLEANED;
    ++_cleanedTimes;
    stopStayCheck();
    // The reset comes after the status and count are set, so the spot ends as "normal" with the
    // completion recorded.
    if (has(CureItemProperty::RESET_WHEN_CLEANED)) reset();
    celebrate();
}

// A spot without a living module completes without flash or sound.
void CureItem::celebrate() {
    auto module = _cureModule.lock();
    if (!module) return;
    if (module->showCleanedEffect) PropertyManager::addProperty(_ui, std::make_shared<FlashEffectProperty>());
    if (module->cureItemCleanedSound) module->cureItemCleanedSound->play();
}

// Reports run on the clip's frame event, which comes before the timeline moves on; so each frame
// the clip reached is reported once, on the next frame, and the last one by the completion hook.
void CureItem::setReporting(bool on) {
    // Repeated calls with the same value do nothing, so the clip carries at most one frame
    // listener of this spot.
    if (on == reporting_) return;
    reporting_ = on;
    if (on)
        _ui->addEventListener(rt::Event::ENTER_FRAME, this, &CureItem::onClipFrame);
    else
        _ui->removeEventListener(rt::Event::ENTER_FRAME, this, &CureItem::onClipFrame);
}

void CureItem::onClipFrame(rt::Event&) {
    // Frame 1 is skipped as nothing has been cleaned yet. A four-frame clip played from the start
    // reports 0.5, 0.75 and, from the last-frame script, 1.
    if (_ui->currentFrame() != 1) reportProgress();
}

void CureItem::reportProgress() {
    dispatchEvent(CureEvent(CureEvent::DIRTY_CLEANING_PROGRESS, self(), nullptr, cleanedProgress()));
}

void CureItem::startStayCheck() {
    stopStayCheck();
    currentStayPoint = pointerPosition();
    checkMovingTimer = std::make_unique<rt::Timer>(STAY_CHECK_MS);
    checkMovingTimer->addEventListener(rt::Timer::TIMER, this, &CureItem::onStayTick);
    checkMovingTimer->start();
}

void CureItem::stopStayCheck() {
    if (checkMovingTimer) checkMovingTimer->stop();
    checkMovingTimer.reset();
}

// Compares the pointer with its place at the previous tick, so only the net distance counts. A
// move of 3 across and 4 down is exactly 5 and not resting; 3 and 3 is about 4.2 and pauses the
// clip. isPlaying guards against repeated stops and starts, and a missing position leaves the clip
// as it is.
void CureItem::onStayTick(rt::Event&) {
    auto now = pointerPosition();
    if (now && currentStayPoint) {
        double moved = std::hypot(now->x - currentStayPoint->x, now->y - currentStayPoint->y);
        bool resting = moved < STAY_DISTANCE;
        if (resting && _ui->isPlaying()) {
            _ui->stop();
            setReporting(false);
        } else if (!resting && !_ui->isPlaying()) {
            _ui->play();
            setReporting(true);
        }
    }
    currentStayPoint = now;
}

// Empty while the clip is off the stage.
std::optional<rt::Point> CureItem::pointerPosition() const {
    auto stage = _ui->stage();
    if (!stage) return std::nullopt;
    return stage->pointerPosition();
}

void CureItem::onPartnerCleaned(CureEvent&) {
    if (auto partner = _availableAfter.lock()) partner->setAvailable(false);
    setAvailable(true);
}

void CureItem::onOwnCleanedAfterPair(CureEvent&) {
    if (auto partner = _availableAfter.lock()) partner->setAvailable(true);
    setAvailable(false);
}

}  // namespace kit
