/*
 * Moves clips along their frames and keeps their children matching the frame shown. start() builds
 * frame 1 and enters the clip in a process-wide map, which a scheduler hook walks to advance the
 * clips that are not frozen. Frame changes from the hook and from the goto calls alike go through
 * arrive(), which moves the playhead, rebuilds the children and then runs the frame's action or
 * obeys its stop mark. The hook drops a clip from the map once it no longer plays, and
 * setPlaying(true) enters it again.
 */
#include "runtime/display/MovieClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "runtime/core/Domain.h"
#include "runtime/core/ErrorContainment.h"
#include "runtime/core/Scheduler.h"

namespace rt {

// Unloading clears only the function. The entry stays in actions_, and runArrivalScript() returns
// when it finds the function empty.
struct MovieClip::FrameAction : DomainBound {
    explicit FrameAction(std::function<void()> f) : fn(std::move(f)) {}
    void cancelForUnload() override { fn = nullptr; }
    std::function<void()> fn;
};

namespace {
std::uint64_t nextClipSerial = 1;

// Clips that may need the timeline phase (playing, or with frame 1's action still to run), in
// creation order; a clip destroyed meanwhile is simply not found.
std::map<std::uint64_t, std::weak_ptr<MovieClip>>& activeClips() {
    static auto* clips = new std::map<std::uint64_t, std::weak_ptr<MovieClip>>();
    return *clips;
}

void advanceAllClips() {
    auto& clips = activeClips();
    // Works on a copy because frame actions can start or destroy clips and so change the map. A
    // clip started during this pass waits for the next one.
    std::vector<std::pair<std::uint64_t, std::weak_ptr<MovieClip>>> due(clips.begin(), clips.end());
    for (auto& [serial, weak] : due) {
        if (auto clip = weak.lock()) {
            if (clip->frozen()) continue;
            ErrorContainment::guard([&] { clip->advanceTimeline(); });
            // Tested after the advance, so even a clip stopped from the start gets one pass for
            // its frame 1 action before it leaves.
            if (!clip->isPlaying()) clips.erase(serial);
        } else {
            clips.erase(serial);
        }
    }
}

void ensureTimelineHook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Scheduler::instance().addFrameHook(Scheduler::TIMELINE_PHASE, advanceAllClips);
}

const std::shared_ptr<const Timeline>& oneEmptyFrame() {
    static const auto* empty = new std::shared_ptr<const Timeline>(std::make_shared<Timeline>(Timeline{{TimelineFrame{}}}));
    return *empty;
}
}  // namespace

MovieClip::MovieClip() : MovieClip(nullptr) {}

// A null or frameless timeline is replaced by one empty frame, so frame 1 can be read from here
// on.
MovieClip::MovieClip(std::shared_ptr<const Timeline> timeline)
    : timeline_(timeline && !timeline->frames.empty() ? std::move(timeline) : oneEmptyFrame()),
      serial_(nextClipSerial++) {
    // The new clip is already on frame 1 without having arrived there, so the mark is applied
    // here. stoppedByMark_ lets addFrameScript() undo it.
    if (frameAt(1)->stop) {
        playing_ = false;
        stoppedByMark_ = true;
    }
}

void MovieClip::start() {
    if (started_) return;
    // Set before the build, so a nested call returns at once.
    started_ = true;
    ensureTimelineHook();
    // Frame 1's action runs in the first timeline phase.
    activeClips()[serial_] = std::static_pointer_cast<MovieClip>(shared_from_this());
    rebuildDisplay(1, 1);
}

MovieClip::~MovieClip() { activeClips().erase(serial_); }

int MovieClip::totalFrames() const { return static_cast<int>(timeline_->frames.size()); }

// Unchecked: callers must pass a frame within 1..totalFrames().
const TimelineFrame* MovieClip::frameAt(int frame) const { return &timeline_->frames[frame - 1]; }

std::string MovieClip::currentLabel() const {
    // With labels on frames 1 and 5, frame 4 gives the label of 1 and frame 7 that of 5.
    for (int f = current_; f >= 1; --f)
        if (!frameAt(f)->label.empty()) return frameAt(f)->label;
    return "";
}

std::string MovieClip::currentFrameLabel() const { return frameAt(current_)->label; }

int MovieClip::frameOfLabel(const std::string& label) const {
    for (int f = 1; f <= totalFrames(); ++f)
        if (frameAt(f)->label == label) return f;
    throw std::invalid_argument("frame label '" + label + "' not found in clip '" + name() + "'");
}

// Clearing stoppedByMark_ makes an explicit play or stop final: a frame action added later does
// not restart the clip. Stopping leaves the clip in the map until the hook's next pass, so a
// pending frame 1 action still runs.
void MovieClip::setPlaying(bool playing) {
    start();
    playing_ = playing;
    stoppedByMark_ = false;
    if (playing) activeClips()[serial_] = std::static_pointer_cast<MovieClip>(shared_from_this());
}

void MovieClip::play() { setPlaying(true); }
void MovieClip::stop() { setPlaying(false); }

void MovieClip::gotoAndStop(int frame) {
    if (frame < 1) throw std::invalid_argument("frame " + std::to_string(frame) + " does not exist: frames start at 1");
    setPlaying(false);
    arrive(std::min(frame, totalFrames()));
}

void MovieClip::gotoAndPlay(int frame) {
    if (frame < 1) throw std::invalid_argument("frame " + std::to_string(frame) + " does not exist: frames start at 1");
    // Set before arriving, so a stop mark or action on the new frame has the last word. In a clip
    // of 10 frames, frame 25 becomes 10.
    setPlaying(true);
    arrive(std::min(frame, totalFrames()));
}

void MovieClip::gotoAndStop(const std::string& label) { gotoAndStop(frameOfLabel(label)); }
void MovieClip::gotoAndPlay(const std::string& label) { gotoAndPlay(frameOfLabel(label)); }

void MovieClip::nextFrame() {
    setPlaying(false);
    if (current_ < totalFrames()) arrive(current_ + 1);
}

void MovieClip::prevFrame() {
    setPlaying(false);
    if (current_ > 1) arrive(current_ - 1);
}

void MovieClip::advanceTimeline() {
    start();
    // This pass goes to frame 1's action alone; the playhead moves to frame 2 on the next pass at
    // the earliest.
    if (firstScriptPending_) {
        firstScriptPending_ = false;
        return runArrivalScript();
    }
    if (!playing_ || totalFrames() == 1) return;
    arrive(current_ == totalFrames() ? 1 : current_ + 1);
}

void MovieClip::arrive(int frame) {
    // Going to the frame already shown neither rebuilds it nor repeats its action, and a pending
    // frame 1 action stays pending.
    if (frame == current_) return;
    firstScriptPending_ = false;
    // The rebuild or the action may release the last outside reference to this clip.
    auto keepAlive = shared_from_this();
    int from = current_;
    // Moved first, because runArrivalScript() looks up the action by current_.
    current_ = frame;
    rebuildDisplay(from, frame);
    runArrivalScript();
}

void MovieClip::runArrivalScript() {
    auto it = actions_.find(current_);
    if (it == actions_.end()) {
        if (frameAt(current_)->stop) playing_ = false;
        return;
    }
    std::function<void()> fn = it->second->fn;  // the action may replace itself
    if (!fn || it->second->frozen()) return;
    auto keepAlive = shared_from_this();
    runIn(it->second->domain(), fn);
}

void MovieClip::addFrameScript(int frame, std::function<void()> action) {
    if (frame < 1 || frame > totalFrames())
        throw std::out_of_range("frame " + std::to_string(frame) + " is outside 1.." + std::to_string(totalFrames()));
    if (!action) {
        actions_.erase(frame);
        return;
    }
    actions_[frame] = std::make_unique<FrameAction>(std::move(action));
    // Frame 1's stop mark held the new clip; the action that replaces it has not run yet.
    if (stoppedByMark_ && frame == current_) {
        playing_ = true;
        stoppedByMark_ = false;
    }
}

bool MovieClip::placedThroughout(const std::string& key, const std::string& symbol, int from, int to) const {
    // Works in either direction. Going from 2 to 5 checks frames 2, 3, 4 and 5, so a child missing
    // on 3 is made anew; looping from the last frame to 1 checks the whole timeline.
    for (int f = std::min(from, to); f <= std::max(from, to); ++f) {
        const auto& ps = frameAt(f)->placements;
        bool found = false;
        for (std::size_t i = 0; i < ps.size() && !found; ++i) found = ps[i].key(i) == key && ps[i].symbol == symbol;
        if (!found) return false;
    }
    return true;
}

// Equal frames mean the first build, where nothing is kept and each placement is made.
void MovieClip::rebuildDisplay(int from, int to) {
    const auto& target = frameAt(to)->placements;
    const auto& before = frameAt(from)->placements;
    auto previousPlacement = [&](const std::string& key) -> const ChildPlacement* {
        for (std::size_t i = 0; i < before.size(); ++i)
            if (before[i].key(i) == key) return &before[i];
        return nullptr;
    };
    std::map<std::string, std::weak_ptr<DisplayObject>> next;
    int insertAt = 0;
    for (std::size_t i = 0; i < target.size(); ++i) {
        const ChildPlacement& p = target[i];
        std::string key = p.key(i);
        auto old = timelineChildren_.find(key);
        std::shared_ptr<DisplayObject> child = old != timelineChildren_.end() ? old->second.lock() : nullptr;
        // A child that code has moved to another container, or taken out, fails the parent test
        // and is replaced by a new one.
        bool kept = child && child->parent().get() == this && from != to && placedThroughout(key, p.symbol, from, to);
        if (kept) {
            const ChildPlacement* was = previousPlacement(key);
            // Compares the two placements, not the child's present state: if both frames say alpha
            // 1, an alpha of 0.5 set by code stays.
            if (!was || !(was->matrix == p.matrix)) child->setMatrix(p.matrix);
            if (!was || was->alpha != p.alpha) child->setAlpha(p.alpha);
            if (!was || was->visible != p.visible) child->setVisible(p.visible);
            // The next new child goes directly above this one.
            insertAt = getChildIndex(*child) + 1;
        } else {
            child = p.make ? p.make() : nullptr;
            // The key stays out of `next`, so an old child under it is removed below.
            if (!child) continue;
            child->setName(p.name);
            child->setMatrix(p.matrix);
            child->setAlpha(p.alpha);
            child->setVisible(p.visible);
            // Clamped in case there are fewer children now than when insertAt was worked out.
            addChildAt(child, std::min(insertAt, numChildren()));
            insertAt = getChildIndex(*child) + 1;
        }
        next[key] = child;
    }
    for (auto& [key, weak] : timelineChildren_) {
        auto child = weak.lock();
        auto now = next.find(key);
        // Compares objects as well as keys: when a key's symbol changes, the new child has the key
        // and the old one must still go.
        bool stays = now != next.end() && now->second.lock() == child;
        if (child && !stays && child->parent().get() == this) removeChild(child);
    }
    timelineChildren_ = std::move(next);
}

std::optional<double> MovieClip::getNumber(std::string_view n) const {
    if (n == "currentFrame") return current_;
    return Sprite::getNumber(n);
}

bool MovieClip::setNumber(std::string_view n, double v) {
    if (n != "currentFrame") return Sprite::setNumber(n, v);
    // Rounds to a whole frame and stops there: 2.6 gives frame 3, -4 gives frame 1, and
    // gotoAndStop() caps values past the end.
    gotoAndStop(std::max(1, int(std::lround(v))));
    return true;
}

}  // namespace rt
