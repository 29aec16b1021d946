#pragma once
// A sprite with a timeline. Frames are numbered from 1. While playing it advances one frame per
// frame (in the Scheduler's timeline phase, on or off the stage) and loops at the end, unless a
// stop mark or a frame action stops it.
//
// Timeline children: a child placed under the same key on every frame between the old and the new
// playhead stays the same object (its listeners and tweens go on); other old ones are removed and
// new ones made. The timeline sets a kept child's transform, alpha and visibility only where the
// placement changes between the two frames, so code may move a child a still timeline holds.
// Children added by code are left alone.
//
// Making one: MovieClip::create(timeline), or for a subclass MovieClip::make<Sub>(args...). A clip
// made with plain std::make_shared builds its first frame and joins the timeline phase when first
// used or added to a container (children cannot be added before an object is shared).
//
// Frame actions: addFrameScript(frame, fn) makes fn run whenever the playhead arrives on that
// frame, after the display is updated, in place of the frame's stop mark. Frame actions belong to
// the code domain current when they are added and are dropped when it unloads.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/core/Domain.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Timeline.h"

namespace rt {

class MovieClip : public Sprite {
public:
    // A clip of one empty frame.
    MovieClip();
    explicit MovieClip(std::shared_ptr<const Timeline> timeline);
    ~MovieClip() override;
    static std::shared_ptr<MovieClip> create(std::shared_ptr<const Timeline> timeline = nullptr) {
        return make<MovieClip>(std::move(timeline));
    }
    template <class T, class... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        auto clip = std::make_shared<T>(std::forward<Args>(args)...);
        clip->start();
        return clip;
    }

    int currentFrame() const { return current_; }
    // Builds frame 1 and joins the timeline phase; later calls do nothing.
    void start();
    int totalFrames() const;
    // The label of the current frame, or of the nearest labelled frame before it ("" for none).
    std::string currentLabel() const;
    // The label on the current frame itself ("" for none).
    std::string currentFrameLabel() const;
    bool isPlaying() const { return playing_; }

    void play();
    void stop();
    // A frame number past the end goes to the last frame. Throws std::invalid_argument for a
    // frame below 1 or an unknown label.
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    // One frame on or back and stop; nothing happens past either end.
    void nextFrame();
    void prevFrame();

    // Replaces the frame's action (nullptr removes it, bringing the stop mark back).
    void addFrameScript(int frame, std::function<void()> action);

    // Advances the playhead as one frame of the timeline phase does.
    void advanceTimeline();
    // Whether the code domain current when the clip was made is frozen: the timeline phase then
    // leaves the clip where it stands.
    bool frozen() const { return *frozen_; }

    std::optional<double> getNumber(std::string_view name) const override;
    bool setNumber(std::string_view name, double value) override;

protected:
    void prepareForTree() override { start(); }

private:
    struct FrameAction;
    const TimelineFrame* frameAt(int frame) const;
    int frameOfLabel(const std::string& label) const;
    void arrive(int frame);
    void rebuildDisplay(int from, int to);
    bool placedThroughout(const std::string& key, const std::string& symbol, int from, int to) const;
    void runArrivalScript();
    void setPlaying(bool playing);

    std::shared_ptr<const Timeline> timeline_;
    int current_ = 1;
    bool playing_ = true;
    bool stoppedByMark_ = false;
    bool started_ = false;
    bool firstScriptPending_ = true;
    std::map<int, std::unique_ptr<FrameAction>> actions_;
    std::map<std::string, std::weak_ptr<DisplayObject>> timelineChildren_;
    std::uint64_t serial_;
    std::shared_ptr<const bool> frozen_ = Domain::current().frozenFlag();
};

}  // namespace rt
