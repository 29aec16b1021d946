/*
 * Takes one serving from the filled bowl to the customer's mouth and back. showFruit fills the
 * bowl and, without ice, opens it to presses; a press starts a drag, and touching the mouth ends
 * it without a release. The bowl then glides to the mouth, START_EAT goes out, the juice runs back
 * frame by frame, and EAT_END follows once the bowl is home. hist is shared by these steps: it
 * marks a hit and also bars a new drag while the bowl travels.
 */
#include "MCBowl.h"

#include <string>

#include "DrinkJuiceMenu.h"
#include "JuiceParts.h"
#include "levels/frame/ScenePart.h"
#include "QK001Musics.h"
#include "levels/frame/LevelSounds.h"
#include "runtime/content/ContentEntry.h"
#include "runtime/content/SymbolLibrary.h"
#include "runtime/tween/Tween.h"
#include "src/layout/LayoutUtils.h"
#include "src/levelkit/PlayerGuide.h"
#include "src/levelkit/TipManager.h"
#include "src/property/PropertyManager.h"
#include "src/property/effect/FlashEffectProperty.h"

namespace juice {

std::shared_ptr<MCBowl> MCBowl::create() {
    auto machine = std::make_shared<MCBowl>();
    machine->build();
    return machine;
}

void MCBowl::build() {
    bowl = rt::contentLibrary().createSprite(SYMBOL);
    addChild(bowl);
    kit::LayoutUtils::adjustHeightTo(*bowl, bowl->height() * SIZE_SHARE);
    color_change = lv::part<rt::MovieClip>(*bowl, "color_change");
    color_change->stop();
    color_change->setVisible(false);
    ice = lv::part<rt::MovieClip>(*bowl, "ice");
    spoon = lv::part<rt::MovieClip>(*bowl, "spoon");
    dessUp = lv::part<rt::MovieClip>(*bowl, "dessUp");
    // The bowl takes no presses until showFruit opens it.
    takeInput(*bowl, false);
    bowl->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &MCBowl::spoon_down);
}

void MCBowl::setSpoon() {
    // Picks one of the clip's frames at random, so the look varies from call to call.
    spoon->gotoAndStop(lv::drawOneTo(spoon->totalFrames()));
    dessUp->gotoAndStop(lv::drawOneTo(dessUp->totalFrames()));
}

// The mouth is held weakly and locked at each use, so the steps that need it do nothing once it is
// gone.
void MCBowl::showFruit(const std::shared_ptr<rt::DisplayObject>& mouth, int n) {
    mouse = mouth;
    color_change->setVisible(true);
    if (n >= 1) color_change->gotoAndStop(n);
    // Looked up after the frame change, since the juice clip belongs to the frame of its fruit:
    // fruit 7 shows frame 7 and uses "juice_7". Without such a clip the serving stops here and the
    // bowl stays closed.
    juice = std::dynamic_pointer_cast<rt::MovieClip>(color_change->getChildByName("juice_" + std::to_string(n)));
    if (!juice) return;
    juice->gotoAndPlay(2);
    QK001Musics::play(QK001Musics::FX_SHEEP_DAOSHUI);
    if (DrinkJuiceMenu::getInstance().isWithIce()) {
        // With ice, this method only announces the step; it neither opens the bowl nor starts the
        // guide.
        dispatchEvent(rt::Event(ADD_ICE));
    } else {
        takeInput(*bowl, true);
        // The handle is kept so that spoon_to_mouth can cancel a guide that has not yet appeared.
        guideDelay_ = steps_.after(GUIDE_DELAY_MS, [this] {
            if (auto target = mouse.lock()) addHandTip(*bowl, *target);
        });
    }
    kit::PropertyManager::addProperty(bowl, std::make_shared<kit::FlashEffectProperty>());
    QK001Musics::play(QK001Musics::FX_FLASHOK);
}

void MCBowl::addHandTip(const rt::DisplayObject& from, const rt::DisplayObject& to) { showGuide(*this, from, to); }

void MCBowl::spoon_down(rt::MouseEvent&) {
    kit::PlayerGuide::instance()->stopTween();
    auto target = mouse.lock();
    if (!target) return;
    QK001Musics::play(QK001Musics::FX_TOOLCLICK);
    kit::TipManager::showTip(MOUTH_TIP, target, circleTip(), 0);
    // The bowl is still gliding, so no second drag may start.
    if (hist) return;
    // Taken before the drag moves the bowl; a miss brings it back here.
    oldPoint = {bowl->x(), bowl->y()};
    bowl->startDrag(true);
    followPointer(true);
}

void MCBowl::followPointer(bool on) {
    if (on) {
        // The listeners sit on the machine rather than the bowl, and only for the length of a
        // drag.
        addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &MCBowl::spoon_Move);
        addEventListener(rt::MouseEvent::MOUSE_UP, this, &MCBowl::spoon_UP);
    } else {
        removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &MCBowl::spoon_Move);
        removeEventListener(rt::MouseEvent::MOUSE_UP, this, &MCBowl::spoon_UP);
    }
}

void MCBowl::spoon_Move(rt::MouseEvent&) {
    kit::PlayerGuide::instance()->stopTween();
    kit::TipManager::removeTip(MOUTH_TIP);
    auto target = mouse.lock();
    if (!target) return;
    // Worked out in this object's space, because the bowl is its child and the tween sets the
    // bowl's x and y there.
    mouse_point = positionIn(*target, *this);
    if (bowl->hitTestObject(*target)) {
        hist = true;
        Upactior();
    }
}

void MCBowl::spoon_UP(rt::MouseEvent&) { Upactior(); }

// Ends the drag on either path: from a move hist is already true, from a release without a hit it
// is false.
void MCBowl::Upactior() {
    bowl->stopDrag();
    QK001Musics::play(QK001Musics::FX_DRINK_EAT);
    followPointer(false);
    if (hist) {
        // With the mouth at (300, 200) and a bowl 90 wide and 120 high, the target is (270, 230).
        rt::Tween::to(bowl, TO_MOUTH_S,
                      {{"x", mouse_point.x - bowl->width() / 3}, {"y", mouse_point.y + bowl->height() / 4}},
                      {.onComplete = steps_.guard([this] { spoon_to_mouth(); })});
        return;
    }
    // Set although nothing was hit, to refuse drags until the bowl is back; the callback clears
    // it.
    hist = true;
    rt::Tween::to(bowl, MISS_RETURN_S, {{"x", oldPoint.x}, {"y", oldPoint.y}},
                  {.onComplete = steps_.guard([this] {
                       rt::Tween::killTweensOf(bowl.get());
                       hist = false;
                   })});
}

void MCBowl::spoon_to_mouth() {
    guideDelay_.cancel();
    // Closed for the whole of the drinking; a later showFruit without ice opens it again.
    takeInput(*bowl, false);
    rt::Tween::killTweensOf(bowl.get());
    hist = false;
    dispatchEvent(rt::Event(START_EAT));
    steps_.eachFrame(juice, [this] { return drainStep(); });
}

// One frame back per frame; at the empty bowl the drinking is over.
bool MCBowl::drainStep() {
    // From frame 3 the first call goes to 2 and returns false; the next reaches 1, starts the way
    // back and returns true. A clip already at 1 ends at the first call.
    if (juice->currentFrame() > 1) juice->prevFrame();
    if (juice->currentFrame() > 1) return false;
    ent_and();
    return true;
}

void MCBowl::ent_and() {
    rt::Tween::killTweensOf(juice.get());
    // Goes to the origin of the machine, not to oldPoint, which serves only a missed drag.
    rt::Tween::to(bowl, BACK_S, {{"x", 0.0}, {"y", 0.0}}, {.onComplete = steps_.guard([this] {
                                                         juice->setAlpha(1);
                                                         rt::Tween::killTweensOf(bowl.get());
                                                         juice->gotoAndStop(1);
                                                         // Sent last, so that listeners find the juice
                                                         // already reset to its empty frame.
                                                         dispatchEvent(rt::Event(EAT_END));
                                                     })});
}

void MCBowl::dispose() {
    // Cancels the pending steps first, so that none of them acts on the bowl during the teardown
    // below.
    steps_.cancelAll();
    followPointer(false);
    bowl->stopDrag();
    takeInput(*bowl, false);
    rt::Tween::killTweensOf(bowl.get());
    // There is no juice clip until showFruit has found one.
    if (juice) rt::Tween::killTweensOf(juice.get());
}

}  // namespace juice
