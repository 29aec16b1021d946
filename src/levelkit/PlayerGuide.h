#pragma once
// The guide hand: a hand picture that moves again and again from one point to another, showing the
// player what to do first, until the player presses anywhere in the guide's container or the
// level ends it with stopTween().
//
//   PlayerGuide::setHandFactory([] { return rt::contentLibrary().create("WJ004_handTip"); });
//   root->addChild(PlayerGuide::instance());
//   PlayerGuide::instance()->showGuideHand(toolOnStage, spotOnStage);
//
// One guide per level kit copy, so each loaded level has its own, gone when its content unloads.
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/display/Geometry.h"
#include "runtime/display/Sprite.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/tween/Tween.h"

namespace kit {

class PlayerGuide : public rt::Sprite {
public:
    using HandFactory = std::function<std::shared_ptr<rt::DisplayObject>()>;

    static constexpr double HAND_POINTS = 60;
    static constexpr double WAIT_S = 1;
    static constexpr double FORWARD_S = 3;
    static constexpr double RETURN_S = 0.7;

    static const std::shared_ptr<PlayerGuide>& instance();
    // The level's hand picture, made at the first show after each stopTween().
    static void setHandFactory(HandFactory factory);

    // `from` and `to` are stage points. The caller adds the guide to its container first, at the
    // container's origin and without transform. Throws std::logic_error without a hand factory.
    void showGuideHand(rt::Point from, rt::Point to);
    void stopTween();

    const std::shared_ptr<rt::DisplayObject>& handMc() const { return handMc_; }
    bool looping() const { return looping_; }

    struct Passkey {
    private:
        friend class PlayerGuide;
        Passkey() = default;
    };
    explicit PlayerGuide(Passkey) {}

private:
    std::shared_ptr<rt::DisplayObject> makeHand() const;
    void startLoop();
    void forwardLeg();
    void returnLeg();
    void endLoop();
    void onContainerPress(rt::MouseEvent& event);

    std::shared_ptr<rt::DisplayObject> handMc_;
    std::shared_ptr<rt::Tween> tween_;
    rt::Point pointA_;
    rt::Point pointB_;
    // The path of the loop's first forward leg, which every later cycle repeats.
    rt::Point firstFrom_;
    rt::Point firstTo_;
    std::weak_ptr<rt::DisplayObjectContainer> listened_;
    bool looping_ = false;
    // Tells a return leg of an ended loop from one of the loop that runs now.
    std::uint64_t loop_ = 0;
};

}  // namespace kit
