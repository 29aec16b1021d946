/*
 * Runs the juice bar as an endless round of servings, each a chain of events between the parts. A
 * customer walks in and the bubble opens; then come fruit, milk, juicing, the serving bowl, ice if
 * the order wants it, and drinking, after which bowl and customer leave and nextGame starts over.
 * The parts do not call each other: they report by event, and the handlers here pass the work on.
 * canAddMilk and canAddIce open their steps, while milkMove and iceBowlMove keep a tool from being
 * picked up twice. Dispose breaks the round at whatever point it has reached.
 */
#include "QK001.h"

#include "DrinkJuiceMenu.h"
#include "JuiceParts.h"
#include "levels/frame/ScenePart.h"
#include "QK001Musics.h"
#include "ScaleTweenCoral.h"
#include "levels/frame/LevelSounds.h"
#include "runtime/content/ContentEntry.h"
#include "runtime/content/SymbolLibrary.h"
#include "runtime/tween/Tween.h"
#include "src/layout/GameInfo.h"
#include "src/layout/LayoutUtils.h"
#include "src/levelkit/PlayerGuide.h"
#include "src/property/PropertyManager.h"
#include "src/property/effect/FlashEffectProperty.h"

namespace juice {

using kit::GameInfo;
using Music = QK001Musics;

namespace {
double designWidth() { return GameInfo::stageOriginalWidth(); }
double designHeight() { return GameInfo::stageOriginalHeight(); }
}  // namespace

QK001::QK001() : LevelFrame(LEVEL_ID) {}

void QK001::initMusics() { QK001Musics::instance().initMusics(); }

void QK001::buildScene() {
    // Set before anything can ask for a guide, so that the guide has its hand picture.
    kit::PlayerGuide::setHandFactory([] { return rt::contentLibrary().create(HAND); });
    levelAnimation = rt::contentLibrary().createMovieClip(SCENE);
    addChild(levelAnimation);
    setUpHome(levelAnimation->getChildByName("HomeBtn"), true);
    addChild(placeAppStoreButton(home()));
    // The parts must exist before listenToParts adds listeners to them, and actorEnter comes last
    // because its walk leads on to the bubble and the bowl.
    placeParts();
    listenToParts();
    actorEnter();
}

// Bottom to top: scene, app-wall button, tray, bubble, juicer, fruit layer, serving bowl.
void QK001::placeParts() {
    double W = designWidth();
    double H = designHeight();
    table = lv::part<rt::DisplayObject>(*levelAnimation, "Assets_table");
    chair = lv::part<rt::DisplayObject>(*levelAnimation, "Chair");

    toolMc = MCTrayUI::create();
    toolMc->setY(H - toolMc->height() - table->height() * 0.35);
    addChild(toolMc);

    bubble = Bubble::create();
    kit::LayoutUtils::adjustSize(*bubble);
    bubble->setAlpha(0);
    // The bubble waits small and transparent. setBubblePosition multiplies the scale by
    // BUBBLE_GROWTH and start_eat_hanele divides it again, so each serving starts from this same
    // size.
    bubble->setScaleX(bubble->scaleX() / BUBBLE_GROWTH);
    bubble->setScaleY(bubble->scaleY() / BUBBLE_GROWTH);
    addChild(bubble);

    milk = lv::part<rt::MovieClip>(*levelAnimation, "Assets_milk");
    iceBowl = lv::part<rt::MovieClip>(*levelAnimation, "Assets_Icebowll");
    // Home places of the two tools, read before any drag; every return glides to them.
    milkOldP = {milk->x(), milk->y()};
    iceBowlOldP = {iceBowl->x(), iceBowl->y()};

    juicer = MCJuicer::create();
    juicer->setX(W * 0.5);
    juicer->setY(table->y() + table->height() / 2.7);
    addChild(juicer);

    mcFruit = MCTool::create();
    addChild(mcFruit);

    bowl = MCBowl::create();
    // Waits beyond the right edge: with a stage 1000 wide and a bowl 200 wide, x is 1100.
    // eat_end_hanele sends the bowl back to the same x.
    bowl->setX(W + bowl->width() / 2);
    bowl->setY(table->y());
    addChild(bowl);

    for (int k = 1; k <= CUSTOMERS; ++k) {
        auto actor = lv::part<rt::Sprite>(*levelAnimation, "Assets_actor_" + std::to_string(k));
        kit::LayoutUtils::adjustHeightTo(*actor, 0.9 * H);
        actor->setY(H / 2 - actor->width() / 2);
    }
}

void QK001::listenToParts() {
    toolMc->addEventListener(MCTrayUI::CLICK_TRAY, this, &QK001::choose_Tray_Haneler);
    mcFruit->addEventListener(MCTool::JUICER_FRUIT, this, &QK001::juicer_Fruit);
    juicer->addEventListener(MCJuicer::SHOW_BOWL, this, &QK001::show_Bowlhandler);
    juicer->addEventListener(MCJuicer::BOWL_SHOW_FRUIT, this, &QK001::Bowl_show_fruit);
    bowl->addEventListener(MCBowl::ADD_ICE, this, &QK001::add_ice_hanele);
    bowl->addEventListener(MCBowl::START_EAT, this, &QK001::start_eat_hanele);
    bowl->addEventListener(MCBowl::EAT_END, this, &QK001::eat_end_hanele);
    milk->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &QK001::downMilk);
    iceBowl->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &QK001::downIceBowl);
}

// --- one serving -------------------------------------------------------------------------------

void QK001::actorEnter() {
    // The customer is drawn anew for each serving; bubble, mouth and facial expressions all follow
    // actorMc.
    actorMc = lv::part<rt::Sprite>(*levelAnimation, "Assets_actor_" + std::to_string(lv::drawOneTo(CUSTOMERS)));
    Music::play(Music::FX_SOMTHING_ENTER);
    rt::Tween::to(actorMc, WALK_S, {{"x", chair->x()}, {"y", chair->y() - chair->height() / 7}},
                  {.onComplete = untilEnd([this] { stopActorTween(); })});
}

// Clears what the last serving left behind before the new order is shown. Resetting showFruit
// matters most: while it is true, MCTool sends even the ordered fruit back to the tray.
void QK001::stopActorTween() {
    rt::Tween::killTweensOf(actorMc.get());
    milkHistJuicer = false;
    iceBowlHistJuicer = false;
    auto& order = DrinkJuiceMenu::getInstance();
    order.showFruit = false;
    order.setFruitNum(0);
    order.setIsWithIce(false);
    setBubblePosition();
}

void QK001::setBubblePosition() {
    bubble->setBubble();
    bowl->setSpoon();
    bubble->setX(actorMc->x());
    bubble->setY(actorMc->y());
    // Measured while the bubble is still small. At 100 wide and 80 high it moves 20 to the left of
    // the customer's position and 55 above it while it grows and fades in.
    double w = bubble->width();
    double h = bubble->height();
    rt::Tween::to(bubble, BUBBLE_S,
                  {{"x", actorMc->x() - w / 5},
                   {"y", actorMc->y() - h + w / 4},
                   {"alpha", 1.0},
                   {"scaleX", bubble->scaleX() * BUBBLE_GROWTH},
                   {"scaleY", bubble->scaleY() * BUBBLE_GROWTH}});
}

void QK001::choose_Tray_Haneler(rt::Event&) {
    bringToFront(mcFruit);
    // The empty list selects the single-target mode, with the juicer's hite_area as the target.
    mcFruit->add_CurrentTool(toolMc->currentTray(), {}, juicer->hite_area);
}

// Accepts the fruit and opens the milk step. It runs inside MCTool's dispatch, when currentTool is
// still the delivered fruit, so its name can choose the picture in the jar.
void QK001::juicer_Fruit(rt::Event&) {
    flash(juicer);
    bubble->setSureOK(1);
    setActorPhiz(DrinkJuiceMenu::HAPPY);
    canAddMilk = true;
    if (mcFruit->currentTool) juicer->showFruit(mcFruit->currentTool->name());
    addHandTip(*milk, *juicer->hite_area);
}

void QK001::show_Bowlhandler(rt::Event&) {
    bowl->ice->gotoAndStop(1);
    bringToFront(bowl);
    Music::play(Music::FX_SOMTHING_ENTER);
    rt::Tween::to(bowl, BOWL_IN_S, {{"x", designWidth() * 2 / 3}}, {.onComplete = untilEnd([this] {
                                                                  rt::Tween::killTweensOf(bowl.get());
                                                                  addHandTip(*juicer->pot, *bowl);
                                                                  // The jar is armed only when the bowl stands still
                                                                  // at two thirds of the stage width, so it cannot be
                                                                  // dropped on a bowl that is still sliding in.
                                                                  juicer->hite(bowl);
                                                              })});
}

void QK001::Bowl_show_fruit(rt::Event&) {
    // The jar is a child of the juicer, so the whole juicer has to come forward for the jar to be
    // seen above the bowl.
    bringToFront(juicer);
    Music::play(Music::FX_SHEEP_DAOSHUI);
    bowl->showFruit(mouth(), juicer->color_Num);
}

void QK001::add_ice_hanele(rt::Event&) {
    // Until this event an ice bowl brought to the serving bowl is refused.
    canAddIce = true;
    addHandTip(*iceBowl, *bowl);
}

void QK001::iceStepDone() {
    canAddIce = false;
    flash(bowl->bowl);
    // With the ice in, the bowl itself may be dragged, and the guide now points from it to the
    // mouth.
    takeInput(*bowl->bowl, true);
    addHandTip(*bowl, *mouth());
}

void QK001::start_eat_hanele(rt::Event&) {
    rt::Tween::to(bubble, BUBBLE_S,
                  {{"x", actorMc->x()},
                   {"y", actorMc->y()},
                   {"scaleX", bubble->scaleX() / BUBBLE_GROWTH},
                   {"scaleY", bubble->scaleY() / BUBBLE_GROWTH},
                   {"alpha", 0.0}},
                  {.onComplete = untilEnd([this] { rt::Tween::killTweensOf(bubble.get()); })});
    setActorPhiz(DrinkJuiceMenu::EAT);
    Music::play(Music::FX_SHEEP_DRINK);
}

// Starts the way out: the bowl slides off first, and only at its end does remove_current_Game let
// the customer walk off, whose exit in turn starts the next serving.
void QK001::eat_end_hanele(rt::Event&) {
    rt::Tween::to(bowl, BOWL_OUT_S, {{"x", designWidth() + bowl->width() / 2}},
                  {.onComplete = untilEnd([this] { remove_current_Game(); })});
    Music::play(Music::FX_SOMTHING_ENTER);
}

void QK001::remove_current_Game() {
    rt::Tween::to(actorMc, WALK_S, {{"x", designWidth() + actorMc->width() / 2}},
                  {.onComplete = untilEnd([this] {
                       rt::Tween::killTweensOf(actorMc.get());
                       nextGame();
                   })});
}

void QK001::nextGame() { actorEnter(); }

// --- the milk ----------------------------------------------------------------------------------

void QK001::downMilk(rt::MouseEvent&) {
    // milkMove stays true from the press until stopMilkTween, so presses during the pour, a
    // refusal or the glide home are ignored.
    if (milkMove) return;
    Music::play(Music::FX_TOOLCLICK);
    milkMove = true;
    bringToFront(milk);
    milk->startDrag(true);
    followMilk(true);
}

void QK001::milkMoveHandler(rt::Event&) {
    kit::PlayerGuide::instance()->stopTween();
    // The milk acts on contact, without waiting for the release. Drag and follower are stopped
    // first, so one contact gives one pour or one refusal.
    if (!milk->hitTestObject(*juicer->hite_area)) return;
    milk->stopDrag();
    followMilk(false);
    if (canAddMilk) {
        pourMilk();
    } else {
        refuse(milk, &QK001::milkReturn);
    }
}

void QK001::pourMilk() {
    rt::Point p = positionIn(*juicer->hite_area, *levelAnimation);
    Music::play(Music::FX_SHEEP_DAOSHUI);
    bringToFront(juicer);
    // A carton 80 wide and 120 high ends up 100 to the right of the hite_area's position and 20
    // below it.
    milk->setX(p.x + milk->width() * 1.25);
    milk->setY(p.y + milk->height() / 6);
    milkHistJuicer = true;
    // Marks a real pour for stopMilkTween, which runs after refusals and misses as well.
    isCrash = true;
    bubble->setSureOK(2);
    setActorPhiz(DrinkJuiceMenu::HAPPY);
    pour(*milk, &QK001::milkReturn);
    juicer->milk->gotoAndPlay(2);
}

void QK001::milkUpHandler(rt::Event&) {
    // After a pour the carton is brought home by the end of its pour animation, so a release must
    // not send it back early.
    if (milkHistJuicer) return;
    followMilk(false);
    milk->stopDrag();
    milkReturn();
}

void QK001::milkReturn() {
    milk->gotoAndStop(1);
    rt::Tween::to(milk, MILK_HOME_S, {{"x", milkOldP.x}, {"y", milkOldP.y}},
                  {.onComplete = untilEnd([this] { stopMilkTween(); })});
}

void QK001::stopMilkTween() {
    rt::Tween::killTweensOf(milk.get());
    milkMove = false;
    // Only a completed pour gets past this line. After a miss during the milk step isCrash is
    // false, so canAddMilk stays true and the player can try again.
    if (!canAddMilk || !isCrash) return;
    // The lid waits until the carton is home, and this starts the juicer's own chain from lid to
    // SHOW_BOWL.
    juicer->cover_lid();
    flash(juicer);
    milkHistJuicer = false;
    canAddMilk = false;
    isCrash = false;
}

// --- the ice bowl ------------------------------------------------------------------------------

void QK001::downIceBowl(rt::MouseEvent&) {
    kit::PlayerGuide::instance()->stopTween();
    if (iceBowlMove) return;
    Music::play(Music::FX_TOOLCLICK);
    iceBowlMove = true;
    bringToFront(iceBowl);
    iceBowl->startDrag(true);
    followIceBowl(true);
}

// Works like milkMoveHandler, but the target is the serving bowl and canAddIce decides between
// pouring and refusing.
void QK001::iceBowlMoveHandler(rt::Event&) {
    kit::PlayerGuide::instance()->stopTween();
    if (!iceBowl->hitTestObject(*bowl)) return;
    iceBowl->stopDrag();
    followIceBowl(false);
    if (canAddIce) {
        pourIce();
    } else {
        refuse(iceBowl, &QK001::iceBowlReturn);
    }
}

void QK001::pourIce() {
    iceBowlHistJuicer = true;
    // For a serving bowl 150 wide the ice bowl stands 50 to the right of it while pouring.
    iceBowl->setX(bowl->x() + bowl->width() / 3);
    iceBowl->setY(bowl->y());
    Music::play(Music::FX_ENTERWATER);
    bubble->setSureOK(3);
    setActorPhiz(DrinkJuiceMenu::HAPPY);
    pour(*iceBowl, &QK001::iceBowlReturn);
    bowl->ice->gotoAndPlay(2);
}

void QK001::iceBowlUpHandler(rt::Event&) {
    if (iceBowlHistJuicer) return;
    Music::play(Music::FX_TOOLCLICK);
    followIceBowl(false);
    iceBowl->stopDrag();
    // A miss shakes the ice bowl before it goes home, whereas a missed milk carton glides back at
    // once.
    refuse(iceBowl, &QK001::iceBowlReturn);
}

void QK001::iceBowlReturn() {
    iceBowl->gotoAndStop(1);
    rt::Tween::to(iceBowl, ICE_HOME_S, {{"x", iceBowlOldP.x}, {"y", iceBowlOldP.y}},
                  {.onComplete = untilEnd([this] { stopiceBowlTween(); })});
}

void QK001::stopiceBowlTween() {
    rt::Tween::killTweensOf(iceBowl.get());
    // Both flags are needed: a refused or missed ice bowl comes through here too, and it must
    // leave the ice step open. iceStepDone clears canAddIce, so the step is finished once per
    // order.
    if (canAddIce && iceBowlHistJuicer) {
        iceStepDone();
        iceBowlHistJuicer = false;
    }
    iceBowlMove = false;
    // The serving bowl goes back on top, above the ice bowl that downIceBowl had brought forward.
    bringToFront(bowl);
}

// --- shared by the milk and the ice bowl -------------------------------------------------------

void QK001::followMilk(bool on) {
    if (!on) {
        milkFollower_.stop();
        return;
    }
    milkFollower_.start(*this, [this](rt::Event& e) { milkMoveHandler(e); },
                        [this](rt::Event& e) { milkUpHandler(e); });
}

void QK001::followIceBowl(bool on) {
    if (!on) {
        iceFollower_.stop();
        return;
    }
    iceFollower_.start(*this, [this](rt::Event& e) { iceBowlMoveHandler(e); },
                       [this](rt::Event& e) { iceBowlUpHandler(e); });
}

void QK001::refuse(const std::shared_ptr<rt::MovieClip>& item, void (QK001::*back)()) {
    // The shake plays where the item was stopped, and the glide home starts only after
    // REFUSED_WAIT_MS. The member pointer lets milk and ice bowl share this, each with its own way
    // back.
    ScaleTweenCoral::instance().shakeTween(item);
    after(REFUSED_WAIT_MS, [this, back] { (this->*back)(); });
}

// The pouring pose, whose pour animation brings the item home at its end.
void QK001::pour(rt::MovieClip& item, void (QK001::*back)()) {
    item.gotoAndStop(4);
    // The stream is looked up after the switch to the pouring frame, and its last frame triggers
    // the way home.
    auto stream = lv::part<rt::MovieClip>(item, "d");
    stream->gotoAndPlay(2);
    atLastFrame(*stream, untilEnd([this, back] { (this->*back)(); }));
}

void QK001::addHandTip(const rt::DisplayObject& from, const rt::DisplayObject& to) { showGuide(*this, from, to); }

void QK001::setActorPhiz(const std::string& label) {
    lv::part<rt::MovieClip>(*actorMc, "child")->gotoAndPlay(label);
    // The voice belongs to the happy face alone, so it is heard after fruit, milk and ice, but not
    // while drinking.
    if (label == DrinkJuiceMenu::HAPPY) QK001Musics::soundVoicePlay();
}

void QK001::flash(const std::shared_ptr<rt::InteractiveObject>& object) {
    kit::PropertyManager::addProperty(object, std::make_shared<kit::FlashEffectProperty>());
}

// Looked up at each call, because the customer changes from serving to serving.
std::shared_ptr<rt::DisplayObject> QK001::mouth() const { return lv::part<rt::DisplayObject>(*actorMc, "mouse"); }

// --- the end -----------------------------------------------------------------------------------

void QK001::Dispose() {
    // Without a scene none of the parts below were created, so only the base class has something
    // to end.
    if (!levelAnimation) {
        LevelFrame::Dispose();
        return;
    }
    mcFruit->dispose();
    kit::PlayerGuide::instance()->stopTween();
    detachHome();
    followMilk(false);
    followIceBowl(false);
    milk->stopDrag();
    iceBowl->stopDrag();
    juicer->dispose();
    bowl->dispose();
    // Goes through all customers, not just actorMc, so no walk is left running whichever one was
    // drawn.
    for (int k = 1; k <= CUSTOMERS; ++k)
        rt::Tween::killTweensOf(levelAnimation->getChildByName("Assets_actor_" + std::to_string(k)).get());
    endTweens({bubble.get(), milk.get(), iceBowl.get()});
    // Sliding out, the level takes no more presses on its tools.
    toolMc->ui->setMouseChildren(false);
    // Listeners and tweens are taken off the parts before the base class ends the level.
    milk->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &QK001::downMilk);
    iceBowl->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &QK001::downIceBowl);
    LevelFrame::Dispose();
}

}  // namespace juice

// Entry point for the runtime: it supplies this level as the root of the content.
std::shared_ptr<rt::DisplayObject> rt::createContentRoot() { return std::make_shared<juice::QK001>(); }
