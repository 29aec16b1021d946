/*
 * Lends one fruit at a time from the tray and brings the tray item back afterwards.
 * add_CurrentTool starts the drag, the follower feeds tool_Move and tool_Up, and Upactior ends the
 * drag and picks the way on: into the target or back to the tray. Both ways finish in
 * growItemBack, which frees the layer for the next pick. hist carries the state between them:
 * first contact with the target, then "still busy" until the tray item has grown back.
 */
#include "MCTool.h"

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

namespace juice {

std::shared_ptr<MCTool> MCTool::create() {
    auto layer = std::make_shared<MCTool>();
    layer->build();
    return layer;
}

void MCTool::build() {
    toolsUI = rt::contentLibrary().createSprite(SYMBOL);
    // The clips are only collected here; toolsUI itself is not added to the layer. add_CurrentTool
    // adds the one clip that is being lent.
    for (const auto& child : toolsUI->children()) {
        if (auto fruit = std::dynamic_pointer_cast<rt::MovieClip>(child)) {
            fruit->gotoAndStop(1);
            toolarr.push_back(fruit);
        }
    }
}

void MCTool::add_CurrentTool(const std::shared_ptr<rt::MovieClip>& item, Targets targets,
                             const std::shared_ptr<rt::DisplayObject>& target) {
    if (hist || !item) return;
    currentThing = item;
    item->gotoAndStop(1);
    hite_are = std::move(targets);
    hite_mc = target;
    // The target is pointed out only for the ordered fruit, and only in the single-target mode.
    if (hite_are.empty() && target && fruitNumberOf(item->name()) == DrinkJuiceMenu::getInstance().fruitNum())
        kit::TipManager::showTip(UI_TIP, target, circleTip(), 0, true);
    for (const auto& fruit : toolarr) {
        if (fruit->name() != item->name()) continue;
        currentTool = fruit;
        // Size and place must be read before the item is shrunk below. The casts drop fractions:
        // an item 100.7 wide is remembered as 100, shrunk to 60 and later grown back to 100.
        oldW = static_cast<int>(item->width());
        oldH = static_cast<int>(item->height());
        oldPoint = positionIn(*item, *this);
        item->setAlpha(0);
        item->setMouseEnabled(false);
        item->setWidth(oldW * SHRUNK);
        item->setHeight(oldH * SHRUNK);
        addChild(fruit);
        fruit->gotoAndStop(1);
        rt::Point pointer = mousePosition();
        fruit->setX(pointer.x);
        fruit->setY(pointer.y);
        // The lent fruit is larger than its tray item: an item 100 high lends a fruit 130 high.
        kit::LayoutUtils::adjustHeightTo(*fruit, oldH * LENT_HEIGHT);
        break;
    }
    if (!currentTool) return;
    currentTool->setVisible(true);
    currentTool->startDrag(true);
    follow(true);
}

void MCTool::follow(bool on) {
    if (!on) {
        follower_.stop();
        return;
    }
    follower_.start(*this, [this](rt::Event& e) { tool_Move(e); },
                    [this](rt::Event& e) { tool_Up(e); });
}

void MCTool::tool_Move(rt::Event&) {
    if (!currentTool) return;
    if (!hite_are.empty()) return moveOverList();
    if (!hite_mc) return;
    // Tested afresh at each move, so dragging the fruit off the target again clears the contact
    // and a release there counts as a miss.
    hist = currentTool->hitTestObject(*hite_mc);
    if (hist) currentTray = hite_mc;
}

// The first target of the fruit's name that it touches takes it at once; a target it does not
// touch clears the contact, one of another name leaves it as it was.
void MCTool::moveOverList() {
    for (const auto& target : hite_are) {
        bool touches = currentTool->hitTestObject(*target);
        if (touches && target->name() == currentTool->name()) {
            currentTray = target;
            hist = true;
            Upactior();
            return;
        }
        if (!touches) hist = false;
    }
}

void MCTool::tool_Up(rt::Event&) { Upactior(); }

void MCTool::tray_end() {
    if (currentTray) rt::Tween::killTweensOf(currentTray.get());
    // With three targets, the first two calls only count; the third resets the count to 0 and
    // fires the event.
    if (++show_num != static_cast<int>(hite_are.size())) return;
    show_num = 0;
    dispatchEvent(rt::Event(NEXT_TRAY));
}

void MCTool::Upactior() {
    if (!currentTool) return;
    currentTool->stopDrag();
    kit::TipManager::removeAllTip();
    follow(false);
    if (hist) {
        show_currentTray();
        return;
    }
    dispatchEvent(rt::Event(ERROR_THING));
    // After a miss hist no longer means contact: it makes add_CurrentTool ignore picks until
    // growItemBack clears it.
    hist = true;
    glideHome(RETURN_S);
}

// Three cases: a fruit that was not ordered shakes, waits and glides back; the ordered one glides
// back at once if this serving already has its fruit; otherwise it moves into the target and
// fruitShow plays the drop. order.showFruit tells the last two apart, and the level clears it for
// each new customer.
void MCTool::show_currentTray() {
    auto& order = DrinkJuiceMenu::getInstance();
    if (fruitNumberOf(currentTool->name()) != order.fruitNum()) {
        ScaleTweenCoral::instance().shakeTween(currentTool);
        glideHome(WRONG_RETURN_S, WRONG_WAIT_S);
    } else if (order.showFruit) {
        glideHome(RETURN_S);
    } else {
        QK001Musics::play(QK001Musics::FX_FLASHOK);
        rt::Point into = stagePosition(*currentTray);
        rt::Tween::to(currentTool, INTO_TARGET_S, {{"x", into.x}, {"y", into.y}},
                      {.onComplete = steps_.guard([this] { fruitShow(); })});
    }
}

void MCTool::glideHome(double seconds, double delay) {
    rt::Tween::to(currentTool, seconds, {{"x", oldPoint.x}, {"y", oldPoint.y}},
                  {.delay = delay, .onComplete = steps_.guard([this] { returnBack(); })});
}

void MCTool::fruitShow() {
    rt::Tween::killTweensOf(currentTool.get());
    DrinkJuiceMenu::getInstance().showFruit = true;
    currentTool->gotoAndStop(2);
    auto drop = lv::part<rt::MovieClip>(*currentTool, "d");
    drop->gotoAndPlay(2);
    atLastFrame(*drop, steps_.guard([this] { addremove(); }));
}

void MCTool::addremove() {
    // The event must go out while currentTool is still set, because the level reads the fruit's
    // name from it to fill the jar.
    dispatchEvent(rt::Event(JUICER_FRUIT));
    rt::Tween::killTweensOf(currentTool.get());
    growItemBack(true);
}

void MCTool::returnBack() {
    rt::Tween::killTweensOf(currentTool.get());
    currentTool->gotoAndStop(1);
    removeChild(currentTool);
    currentTool = nullptr;
    growItemBack(false);
}

// The tray item comes back; a delivered fruit stays in the layer until the item has grown back.
void MCTool::growItemBack(bool dropFruit) {
    currentThing->setAlpha(1);
    currentThing->setMouseEnabled(true);
    auto item = currentThing;
    rt::Tween::to(item, GROW_S, {{"width", static_cast<double>(oldW)}, {"height", static_cast<double>(oldH)}},
                  {.onComplete = steps_.guard([this, item, dropFruit] {
                       rt::Tween::killTweensOf(item.get());
                       // Only now can another fruit be picked. After a miss that is 0.6 s of
                       // gliding plus 0.6 s of growing; after a wrong fruit 0.5 s of waiting, 0.9
                       // s and 0.6 s, so 2 s.
                       hist = false;
                       if (!dropFruit || !currentTool) return;
                       removeChild(currentTool);
                       currentTool = nullptr;
                   })});
}

void MCTool::dispose() {
    follow(false);
    steps_.cancelAll();
    if (currentTool) {
        currentTool->stopDrag();
        rt::Tween::killTweensOf(currentTool.get());
    }
    if (currentThing) rt::Tween::killTweensOf(currentThing.get());
}

}  // namespace juice
