/*
 * Runs the hand as a chain of timed steps: a wait, a forward leg and a return leg whose completion
 * starts the next wait. showGuideHand() makes the hand if there is none, converts the points and
 * starts the chain unless it already runs. A press in the container and stopTween() both end it
 * through endLoop(), but only stopTween() also drops the hand. Callbacks hold the guide weakly and
 * check looping_ before they go on.
 */
#include "src/levelkit/PlayerGuide.h"

#include <stdexcept>
#include <utility>

#include "runtime/core/Domain.h"
#include "src/layout/GameInfo.h"
#include "src/layout/LayoutUtils.h"

namespace kit {

namespace {

// Bound to the domain of the level that first asks for the guide: its unload drops the guide,
// the hand and the level's factory before the level's code goes.
struct GuideState : rt::DomainBound {
    std::shared_ptr<PlayerGuide> guide;
    PlayerGuide::HandFactory factory;

    void cancelForUnload() override {
        // Must come before the reset: it takes the guide out of its container, which dropping this
        // pointer alone would not do.
        if (guide) guide->stopTween();
        guide.reset();
        factory = nullptr;
    }
};

GuideState& state() {
    static GuideState instance;
    return instance;
}

}  // namespace

// The reference is to the shared slot itself, which becomes null at unload; copy the pointer to
// keep the guide longer.
const std::shared_ptr<PlayerGuide>& PlayerGuide::instance() {
    auto& s = state();
    if (!s.guide) s.guide = std::make_shared<PlayerGuide>(Passkey{});
    return s.guide;
}

void PlayerGuide::setHandFactory(HandFactory factory) { state().factory = std::move(factory); }

void PlayerGuide::showGuideHand(rt::Point from, rt::Point to) {
    if (!handMc_) handMc_ = makeHand();
    auto container = parent();
    // Without a parent the stage points are used unchanged and no press listener is added.
    if (container) {
        from = container->globalToLocal(from);
        to = container->globalToLocal(to);
    }
    pointA_ = from;
    pointB_ = to;
    handMc_->setX(from.x);
    handMc_->setY(from.y);
    addChild(handMc_);
    if (container) {
        listened_ = container;
        container->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &PlayerGuide::onContainerPress);
    }
    // A show during a running loop moves the hand and stores new points, but starts no second
    // chain.
    if (!looping_) {
        handMc_->setVisible(true);
        // A press may have ended the last loop in the middle of a return leg, leaving the kept
        // hand half transparent.
        handMc_->setAlpha(1);
        startLoop();
    }
}

std::shared_ptr<rt::DisplayObject> PlayerGuide::makeHand() const {
    if (!state().factory) throw std::logic_error("PlayerGuide has no hand picture: call setHandFactory first");
    auto hand = state().factory();
    if (!hand) throw std::logic_error("PlayerGuide's hand factory made no picture");
    // With a scale factor of 2 the side is 60 * 2 / 2 = 60.
    double side = HAND_POINTS * GameInfo::dpiScaleFactor() / 2;
    hand->setVisible(false);
    hand->setWidth(side);
    hand->setHeight(side);
    // The hand lies over the things it points at, so it must not catch the presses meant for them.
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(hand)) interactive->setMouseEnabled(false);
    if (auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(hand)) container->setMouseChildren(false);
    LayoutUtils::adjustSize(*hand);
    return hand;
}

void PlayerGuide::startLoop() {
    looping_ = true;
    ++loop_;
    firstFrom_ = pointA_;
    firstTo_ = pointB_;
    forwardLeg();
}

// Every cycle takes the path of the loop's first one, whatever later shows asked for.
void PlayerGuide::forwardLeg() {
    std::weak_ptr<PlayerGuide> weak = self<PlayerGuide>();
    // One cycle lasts 4.7 s: 1 s of waiting, 3 s forward and 0.7 s back.
    tween_ = rt::Tween::delayedCall(WAIT_S, [weak, from = firstFrom_, to = firstTo_] {
        auto guide = weak.lock();
        if (!guide || !guide->looping_ || !guide->handMc_) return;
        guide->handMc_->setX(from.x);
        guide->handMc_->setY(from.y);
        // Replaces the finished wait in tween_, so endLoop() can kill whichever of the two is
        // pending.
        guide->tween_ = rt::Tween::to(guide->handMc_, FORWARD_S, {{"x", to.x}, {"y", to.y}}, {.onComplete = [weak] {
                                          if (auto g = weak.lock()) g->returnLeg();
                                      }});
    });
}

void PlayerGuide::returnLeg() {
    if (!looping_ || !handMc_) return;
    std::weak_ptr<PlayerGuide> weak = self<PlayerGuide>();
    // If this leg belongs to loop 1 and a new show has started loop 2, the numbers differ and its
    // completion starts no second chain.
    std::uint64_t loop = loop_;
    handMc_->setAlpha(0);
    rt::Tween::to(handMc_, RETURN_S, {{"x", pointA_.x}, {"y", pointA_.y}, {"alpha", 1.0}},
                  {.onComplete = [weak, loop] {
                      auto guide = weak.lock();
                      if (guide && guide->looping_ && guide->loop_ == loop) guide->forwardLeg();
                  }});
}

// The hand's own tweens go too: a return leg left running would pull the hand of the next loop
// back towards this loop's start.
void PlayerGuide::endLoop() {
    // The wait is not a tween of the hand, so killTweensOf() below would not stop it.
    if (tween_) tween_->kill();
    tween_.reset();
    if (handMc_) rt::Tween::killTweensOf(handMc_.get());
    looping_ = false;
}

void PlayerGuide::onContainerPress(rt::MouseEvent&) {
    auto container = listened_.lock();
    if (container) container->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &PlayerGuide::onContainerPress);
    listened_.reset();
    // stopTween() leaves the listener in place, so a later press can arrive when the guide is
    // already off this container; it then only ends the listening.
    if (!container || parent() != container) return;
    container->removeChild(self<PlayerGuide>());
    endLoop();
}

void PlayerGuide::stopTween() {
    endLoop();
    if (handMc_) {
        if (handMc_->parent().get() == this) removeChild(handMc_);
        handMc_.reset();
    }
    if (auto container = parent()) container->removeChild(self<PlayerGuide>());
}

}  // namespace kit
