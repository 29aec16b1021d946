/*
 * Runs the juicer through its cycle: shut the lid, offer the switch, run, open the lid, hand out
 * the jar, pour, go home. The owner pushes it on with showFruit, cover_lid and hite, and hears
 * back through SHOW_BOWL and BOWL_SHOW_FRUIT. Between those points each step starts the next from
 * a tween's end, a timer or a clip's last frame, and those callbacks go through steps_, which
 * dispose cancels. The switch and the jar take input only during the steps that need it.
 */
#include "MCJuicer.h"

#include "DrinkJuiceMenu.h"
#include "JuiceParts.h"
#include "levels/frame/ScenePart.h"
#include "QK001Musics.h"
#include "ScaleTweenCoral.h"
#include "runtime/content/ContentEntry.h"
#include "runtime/content/SymbolLibrary.h"
#include "runtime/tween/Tween.h"
#include "src/layout/LayoutUtils.h"
#include "src/levelkit/TipManager.h"
#include "src/property/PropertyManager.h"
#include "src/property/effect/FlashEffectProperty.h"

namespace juice {

std::shared_ptr<MCJuicer> MCJuicer::create() {
    auto machine = std::make_shared<MCJuicer>();
    machine->build();
    return machine;
}

void MCJuicer::build() {
    juicer = rt::contentLibrary().createSprite(SYMBOL);
    addChild(juicer);
    kit::LayoutUtils::adjustHeightTo(*juicer, juicer->height() * SIZE_SHARE);
    hite_area = lv::part<rt::DisplayObject>(*juicer, "hite_area");
    milk = lv::part<rt::MovieClip>(*juicer, "milk");
    fruit = lv::part<rt::Sprite>(*juicer, "fruit");
    for (const auto& clip : fruit->children()) clip->setVisible(false);
    pot = lv::part<rt::Sprite>(*juicer, "pot");
    takeInput(*pot, false);
    // The jar's resting place, read before any drag can move it; both a missed drop and a finished
    // pour glide back to it.
    oldPoint = {pot->x(), pot->y()};
    color_change = lv::part<rt::MovieClip>(*pot, "color_change");
    color_change->setVisible(false);
    offBtn = lv::part<rt::MovieClip>(*juicer, "off");
    offBtn->addEventListener(rt::MouseEvent::CLICK, this, &MCJuicer::click_Off);
    takeInput(*offBtn, false);
    cover = lv::part<rt::MovieClip>(*juicer, "cover");
}

// Hides every fruit first, so that the one from the last serving does not stay beside the new one.
// Number 3 shows the child "dirty_3_1"; without such a child the jar stays empty. Alpha returns to
// 1 because start_juicing sets it to 0.
void MCJuicer::showFruit(const std::string& fruitName) {
    frameNUM = fruitNumberOf(fruitName);
    fruit->setAlpha(1);
    for (const auto& clip : fruit->children()) clip->setVisible(false);
    if (auto shown = fruit->getChildByName("dirty_" + std::to_string(frameNUM) + "_1")) shown->setVisible(true);
}

void MCJuicer::cover_lid() {
    // Call this with the lid open: its present place is stored as the open place to which
    // after_juicing returns it.
    old_cover = {cover->x(), cover->y()};
    cover->gotoAndStop(2);
    rt::Tween::to(cover, LID_SHUT_S, {{"x", hite_area->x()}, {"y", hite_area->y()}},
                  {.onComplete = steps_.guard([this] { stopCoverTween(); })});
}

void MCJuicer::stopCoverTween() {
    rt::Tween::killTweensOf(cover.get());
    // The switch opens only when the lid is shut, and click_Off closes it again, so each shutting
    // of the lid gives one run.
    takeInput(*offBtn, true);
    auto tip = rt::contentLibrary().create(SWITCH_TIP_SYMBOL);
    kit::LayoutUtils::adjustSize(*tip);
    kit::TipManager::showTip(SWITCH_TIP, offBtn, tip, 0);
}

void MCJuicer::click_Off(rt::MouseEvent&) {
    kit::TipManager::removeTip(SWITCH_TIP);
    QK001Musics::play(QK001Musics::FX_TOOLCLICK);
    offBtn->gotoAndPlay(2);
    start_juicing();
    takeInput(*offBtn, false);
}

void MCJuicer::start_juicing() {
    fruit->setAlpha(0);
    QK001Musics::play(QK001Musics::FX_PANEL3_MACHINE);
    ScaleTweenCoral::instance().onScaleY(juicer);
    steps_.after(JUICING_MS, [this] { after_juicing(); });
    color_change->setVisible(true);
    // Kept in a public field because the owner hands the same number to the serving bowl.
    color_Num = DrinkJuiceMenu::getInstance().fruitNum();
    color_change->gotoAndStop(color_Num);
    // This fade would take 2.2 s, but after_juicing comes at 2000 ms and cuts it off, which is why
    // that method sets the alpha to 1 itself.
    rt::Tween::from(color_change, COLOUR_FADE_S, {{"alpha", 0.0}});
}

void MCJuicer::after_juicing() {
    rt::Tween::killTweensOf(fruit.get());
    rt::Tween::killTweensOf(color_change.get());
    ScaleTweenCoral::instance().removeScaleTween();
    color_change->setAlpha(1);
    milk->gotoAndStop(1);
    kit::PropertyManager::addProperty(color_change, std::make_shared<kit::FlashEffectProperty>());
    QK001Musics::play(QK001Musics::FX_TOOLCLICK);
    rt::Tween::to(cover, LID_OPEN_S, {{"x", old_cover.x}, {"y", old_cover.y}},
                  {.onComplete = steps_.guard([this] { cover_up(); })});
}

void MCJuicer::cover_up() {
    cover->gotoAndStop(1);
    rt::Tween::killTweensOf(cover.get());
    // The jar takes input from here on, but its drag listeners are added only by hite, which the
    // owner calls once the bowl has arrived.
    takeInput(*pot, true);
    dispatchEvent(rt::Event(SHOW_BOWL));
}

void MCJuicer::hite(const std::shared_ptr<rt::DisplayObject>& servingBowl) {
    hist = false;
    bowl = servingBowl;
    armPot(true);
}

void MCJuicer::armPot(bool on) {
    if (on) {
        pot->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &MCJuicer::down_Pot);
        pot->addEventListener(rt::MouseEvent::MOUSE_UP, this, &MCJuicer::pot_Up);
    } else {
        pot->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &MCJuicer::down_Pot);
        pot->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &MCJuicer::pot_Up);
    }
}

void MCJuicer::followStage(bool on) {
    if (!on) {
        follower_.stop();
        return;
    }
    follower_.start(*this, [this](rt::Event& e) { pot_Move(e); });
}

void MCJuicer::down_Pot(rt::MouseEvent&) {
    pot->startDrag(true);
    followStage(true);
}

void MCJuicer::pot_Move(rt::Event&) {
    auto target = bowl.lock();
    if (hist || !target) return;
    // Refreshed before the contact test, so that at contact Upactior finds the bowl's place in the
    // juicer's coordinates.
    bowl_point = positionIn(*target, *juicer);
    if (pot->hitTestObject(*target)) {
        hist = true;
        Upactior();
    }
}

void MCJuicer::pot_Up(rt::MouseEvent&) {
    if (!hist) Upactior();
}

// Ends the drag in one of two ways, chosen by hist. False means the jar was released short of the
// bowl: it glides home with hist held true, so that pot_Move and pot_Up do nothing until it
// arrives. True means pot_Move has just found contact, and the jar pours.
void MCJuicer::Upactior() {
    pot->stopDrag();
    followStage(false);
    if (!hist) {
        hist = true;
        rt::Tween::to(pot, MISS_RETURN_S, {{"x", oldPoint.x}, {"y", oldPoint.y}},
                      {.onComplete = steps_.guard([this] {
                           rt::Tween::killTweensOf(pot.get());
                           hist = false;
                       })});
        return;
    }
    armPot(false);
    auto target = bowl.lock();
    double bowlWidth = target ? target->width() : 0;
    double bowlHeight = target ? target->height() : 0;
    auto jug = pot;
    // A bowl 160 wide and 100 high puts the jar 100 left of bowl_point and 105 above it. A bowl
    // that no longer exists counts as size 0.
    rt::Tween::to(pot, POUR_MOVE_S, {{"x", bowl_point.x - bowlWidth / 1.6}, {"y", bowl_point.y - bowlHeight * 1.05}},
                  {.onComplete = steps_.guard([jug] { rt::Tween::killTweensOf(jug.get()); })});
    lv::part<rt::MovieClip>(*pot, "pot_body")->gotoAndPlay(2);
    auto juice = juiceOfColour();
    juice->gotoAndPlay(2);
    // Sent at the start of the pour, so the owner can fill the bowl while the jar is still
    // pouring.
    dispatchEvent(rt::Event(BOWL_SHOW_FRUIT));
    atLastFrame(*juice, steps_.guard([this] { return_Juice(); }));
}

std::shared_ptr<rt::MovieClip> MCJuicer::juiceOfColour() const {
    return lv::part<rt::MovieClip>(*color_change, "Juice");
}

void MCJuicer::return_Juice() {
    juiceOfColour()->gotoAndStop(1);
    color_change->setVisible(false);
    takeInput(*pot, false);
    rt::Tween::to(pot, HOME_S, {{"x", oldPoint.x}, {"y", oldPoint.y}});
}

void MCJuicer::dispose() {
    // Pending steps go first, so that none of them can start a new tween after the tweens are
    // ended below.
    steps_.cancelAll();
    followStage(false);
    pot->stopDrag();
    armPot(false);
    takeInput(*offBtn, false);
    endTweens({juicer.get(), pot.get(), fruit.get(), color_change.get(), cover.get()});
}

}  // namespace juice
