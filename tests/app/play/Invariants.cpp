/*
 * Watches a running game between the gestures of a random player and returns every rule break as a
 * line of text. Two flows meet here: level events arrive through listeners while a gesture runs
 * and update the counters and snapshots, then the check after the gesture compares the game with
 * them. A level's start resets the baselines of its visit, and its quit or go-home takes the
 * picture of its objects that later checks compare against. The watcher has to be built before the
 * first level is entered, because the stage's children at that moment are the reference for later
 * visits.
 */
#include "tests/app/play/Invariants.h"

#include <algorithm>

#include "runtime/core/Scheduler.h"
#include "runtime/display/MovieClip.h"
#include "runtime/input/Drag.h"
#include "src/MainLibrary.h"
#include "src/game/GameEvent.h"
#include "src/game/LevelModule.h"

namespace randomplay {

namespace {

using kit::GameEvent;

constexpr const char* WATCHED[] = {GameEvent::LEVEL_START, GameEvent::LEVEL_COMPLETE, GameEvent::LEVEL_QUIT,
                                   GameEvent::LEVEL_GO_HOME};
// After the unload, the popup's close and the slide back have ended by then.
constexpr double STAGE_SETTLED_MS = 1000;

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Poses are compared as whole vectors with exact equality, so the smallest change counts. A movie
// clip adds its current frame, which catches an animation that leaves position and scale alone.
std::vector<double> poseOf(const rt::DisplayObject& o) {
    std::vector<double> v = {o.x(), o.y(), o.scaleX(), o.scaleY(), o.rotation(), o.alpha(), o.visible() ? 1.0 : 0.0};
    if (auto* clip = dynamic_cast<const rt::MovieClip*>(&o)) v.push_back(clip->currentFrame());
    return v;
}

// Visits the root itself first, then its descendants depth first. A null root visits nothing, so
// callers can pass the content of a level that is not there.
template <class F>
void eachUnder(const std::shared_ptr<rt::DisplayObject>& root, const F& visit) {
    if (!root) return;
    visit(root);
    if (auto c = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(root))
        for (const auto& child : c->children()) eachUnder(child, visit);
}

// The first match in depth-first order wins; null when nothing matches or the root is null.
std::shared_ptr<rt::DisplayObject> named(const std::shared_ptr<rt::DisplayObject>& root, const std::string& name) {
    std::shared_ptr<rt::DisplayObject> found;
    eachUnder(root, [&](const std::shared_ptr<rt::DisplayObject>& o) {
        if (!found && o->name() == name) found = o;
    });
    return found;
}

}  // namespace

Invariants::Invariants(GameMain& game, rt::Stage& stage, const rt::RecordingSoundBackend& sounds,
                       std::filesystem::path album)
    : game_(game), stage_(stage), sounds_(sounds), album_(std::move(album)), controls_(game, stage) {
    for (int n = 1; n <= 9; ++n) watch("level" + std::to_string(n));
    stageBeforeEntry_ = stageChildren();
}

// Heard before the game's own listeners: the game stops a completion from going further.
void Invariants::watch(const std::string& levelID) {
    auto holder = game_.getLevel(levelID);
    if (!holder) return;
    for (const char* type : WATCHED)
        holder->addEventListener(type, this, &Invariants::onLevelEvent, rt::EventDispatcher::MAX_PRIORITY);
}

// A start is counted for the gesture but not for the visit, whose counters it clears. Completions,
// quits and go-homes count for both.
void Invariants::onLevelEvent(rt::Event& e) {
    ++stepEvents_[e.type()];
    if (e.type() == GameEvent::LEVEL_START) {
        ++entries_;
        startVisit();
        return;
    }
    ++visitEvents_[e.type()];
    if (e.type() == GameEvent::LEVEL_QUIT || e.type() == GameEvent::LEVEL_GO_HOME) onExitStarts();
}

void Invariants::startVisit() {
    visitEvents_.clear();
    albumAtVisit_ = albumPictures();
}

// The level's objects as they stand when it starts to leave; from now on none may change.
void Invariants::onExitStarts() {
    // Poses hold tracked references, so the snapshot does not keep the leaving objects alive. The
    // length of the sound log marks where the exit begins: entries before it belong to normal
    // play.
    poses_.clear();
    auto level = game_.currentLevel();
    leaving_ = rt::TrackedRef<rt::DisplayObject>(level ? level->content() : nullptr);
    eachUnder(level ? level->content() : nullptr, [&](const std::shared_ptr<rt::DisplayObject>& o) {
        poses_.push_back({o, o->name(), poseOf(*o)});
    });
    soundsAtExit_ = sounds_.log().size();
}

// Call it once per gesture: the gesture's event counts are cleared only at the end, after the
// checks have read them, so two gestures in one call could look like one that entered two levels.
std::vector<std::string> Invariants::afterStep(bool fingerUp) {
    std::vector<std::string> breaks;
    checkHeld(fingerUp, breaks);
    checkStillness(breaks);
    checkOnePerGesture(breaks);
    checkStage(breaks);
    // A finger still down may carry something over the controls.
    if (fingerUp) controls_.check(breaks);
    stepEvents_.clear();
    return breaks;
}

void Invariants::checkHeld(bool fingerUp, std::vector<std::string>& breaks) const {
    if (!fingerUp) return;
    auto held = rt::Drag::instance().target();
    // A drag target that is no longer on the stage does not count as held.
    if (!held || !held->stage() || heldByDesign(*held)) return;
    breaks.push_back("invariant 1: '" + held->name() + "' still follows the pointer after the finger was lifted");
}

// Level 4's followers and dragged buttons, and level 5's cards, tool and (once the first card is on
// the record) baby stay on the pointer when the finger lifts.
bool Invariants::heldByDesign(const rt::DisplayObject& held) const {
    std::string file = currentFile();
    const std::string& name = held.name();
    if (startsWith(file, "QK_004")) return startsWith(name, "gensui_") || startsWith(name, "Btn_");
    if (!startsWith(file, "QK_005")) return false;
    if (startsWith(name, "Btn_") || name == "juanMc") return true;
    auto level = game_.currentLevel();
    auto record = std::dynamic_pointer_cast<rt::MovieClip>(named(level ? level->content() : nullptr, "linkMc"));
    return name == "ChildMc" && record && record->currentFrame() >= 2;
}

std::string Invariants::currentFile() const {
    auto level = game_.currentLevel();
    return level ? level->swfName() : "";
}

// A visit's exit ends when its content is unloaded, or when another level or another visit took
// its place between two steps (a level button tapped while the level select slides back in).
bool Invariants::stillLeaving() const {
    auto leaving = leaving_.lock();
    auto level = game_.currentLevel();
    return leaving && level && level->content() == leaving;
}

// Once the exit is over the snapshot is dropped, so the next level is not compared with it.
void Invariants::checkStillness(std::vector<std::string>& breaks) {
    if (!stillLeaving()) {
        leaving_ = {};
        poses_.clear();
        return;
    }
    for (auto& pose : poses_) {
        auto o = pose.object.lock();
        if (!o || poseOf(*o) == pose.values) continue;
        breaks.push_back("invariant 2: '" + pose.name + "' of the leaving level moved or animated");
        // The changed pose becomes the new baseline, so one jump from x 10 to 12 is reported once
        // and not again after each later gesture.
        pose.values = poseOf(*o);
    }
    const auto& log = sounds_.log();
    // Only sounds missing from the main library count against the level; the game's own may still
    // play during the exit.
    for (std::size_t i = soundsAtExit_; i < log.size(); ++i)
        if (log[i].action == rt::RecordingSoundBackend::Action::PLAY && !kit::MainLibrary::library().has(log[i].sound))
            breaks.push_back("invariant 2: the leaving level played '" + log[i].sound + "'");
    soundsAtExit_ = log.size();
}

// Between visits the stage holds what it held before the first one.
void Invariants::checkStage(std::vector<std::string>& breaks) {
    bool levelOn = game_.currentLevel() != nullptr;
    double now = rt::Scheduler::instance().now();
    // The check is armed when a level that was on is found gone, and -1 means not armed. If that
    // is seen at 5000 ms, a step at 5400 returns early and the first step from 6000 on compares
    // once. A level entered meanwhile postpones it until that one has gone too.
    if (levelWasOn_ && !levelOn) stageCheckDue_ = now + STAGE_SETTLED_MS;
    levelWasOn_ = levelOn;
    if (levelOn || stageCheckDue_ < 0 || now < stageCheckDue_) return;
    stageCheckDue_ = -1;
    auto children = stageChildren();
    if (children != stageBeforeEntry_)
        breaks.push_back("invariant 2: the stage holds " + std::to_string(children.size()) +
                         " children after the level's unload, " + std::to_string(stageBeforeEntry_.size()) +
                         " before it was entered");
}

void Invariants::checkOnePerGesture(std::vector<std::string>& breaks) {
    if (stepEvents_[GameEvent::LEVEL_START] > 1)
        breaks.push_back("invariant 3: one gesture entered " + std::to_string(stepEvents_[GameEvent::LEVEL_START]) +
                         " levels");
    if (visitEvents_[GameEvent::LEVEL_COMPLETE] > 1) breaks.push_back("invariant 3: one visit completed twice");
    // Both ways out share one limit, so a quit followed by a go-home in the same visit adds up to
    // 2 and is a break.
    if (visitEvents_[GameEvent::LEVEL_QUIT] + visitEvents_[GameEvent::LEVEL_GO_HOME] > 1)
        breaks.push_back("invariant 3: one visit left twice");
    if (photoScreensShown() > 1) breaks.push_back("invariant 3: two photo screens are open");
    // With 3 pictures at the start of the visit, 4 now is one allowed save and 5 is a break.
    int saves = albumPictures() - albumAtVisit_;
    if (saves > 1) breaks.push_back("invariant 3: one visit saved " + std::to_string(saves) + " album pictures");
}

// The addresses serve only as identities in stage order and are never dereferenced, so a reordered
// or replaced child differs even when the number of children is the same.
std::vector<const void*> Invariants::stageChildren() const {
    std::vector<const void*> out;
    for (const auto& child : stage_.children()) out.push_back(child.get());
    return out;
}

int Invariants::photoScreensShown() const {
    int n = 0;
    for (const auto& child : stage_.children())
        eachUnder(child, [&](const std::shared_ptr<rt::DisplayObject>& o) { n += isPhotoScreen(*o); });
    return n;
}

int Invariants::albumPictures() const {
    // With the error code, a missing or unreadable album folder counts as 0 pictures instead of
    // throwing here.
    std::error_code ec;
    if (!std::filesystem::exists(album_, ec)) return 0;
    int n = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(album_, ec)) n += entry.is_regular_file();
    return n;
}

}  // namespace randomplay
