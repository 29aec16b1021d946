/*
 * Runs the tank panel as a chain of listeners, each removed once its step has been taken. A tap
 * starts the tank's clip, the clip's own event then registers the tools and opens tools and dirt,
 * and the end of the first two tools opens the food tool. The finished tools are gathered across
 * events, and the tapped flag keeps a late hint away.
 */
#include "levels/qk001/Level4_2.h"

#include "levels/qk001/CareRegistration.h"
#include "levels/qk001/遥控器动画_40.h"
#include "runtime/content/ContentEntry.h"
#include "runtime/content/SymbolLibrary.h"
#include "src/layout/LayoutUtils.h"
#include "src/levelkit/TipManager.h"
#include "src/modules/cure/CureEvent.h"
#include "src/modules/cure/CureName.h"
#include "src/modules/cure/ToolItemProperty.h"

namespace qk001 {

namespace {
constexpr const char* TOOLS = "tools";
constexpr const char* DIRT = "dirtys";
constexpr const char* FOOD_TOOL = "tool_3$1$1";
constexpr const char* FOOD = "dirty_3_1$1";
constexpr const char* FIRST_DIRT[] = {"dirty_1_1$1", "dirty_2_1$1"};
constexpr const char* TOOL_NAMES[] = {"tool_1$1$1", "tool_2", FOOD_TOOL};
}  // namespace

std::shared_ptr<Level4_2> Level4_2::create() {
    auto panel = std::make_shared<Level4_2>(Passkey{});
    panel->build(SYMBOL);
    panel->setUp();
    return panel;
}

void Level4_2::setUp() {
    for (const char* name : TOOL_NAMES) inTools(name)->gotoAndStop(UNAVAILABLE_FRAME);
    setTakesInput(*part(TOOLS), false);
    showFirstDirt(false);
    // The listener sits on the whole dirt group, so a tap on another clickable child of the group
    // counts like one on the tank.
    part(DIRT)->addEventListener(rt::MouseEvent::CLICK, this, &Level4_2::onTankClick);
    tank_ = inDirt("aquarium");
    遥控器动画_40::attachTo(*tank_);
    tank_->addEventListener(遥控器动画_40::STOP_PLAY, this, &Level4_2::onStopPlay);
    steps().after(HINT_DELAY_MS, [this] { showHint(); });
}

void Level4_2::showHint() {
    // A tap does not cancel the delayed call, so the call has to check for it here.
    if (tapped_) return;
    auto hand = rt::contentLibrary().create(HINT_PICTURE);
    kit::LayoutUtils::adjustSize(*hand);
    kit::TipManager::showTip(HINT_NAME, part(DIRT), hand);
}

void Level4_2::onTankClick(rt::MouseEvent&) {
    tapped_ = true;
    kit::TipManager::removeTip(HINT_NAME);
    tank_->play();
    part(DIRT)->removeEventListener(rt::MouseEvent::CLICK, this, &Level4_2::onTankClick);
}

void Level4_2::onStopPlay(rt::Event&) {
    tank_->stop();
    tank_->removeEventListener(遥控器动画_40::STOP_PLAY, this, &Level4_2::onStopPlay);
    using P = kit::ToolItemProperty;
    // Listening starts before the tools are registered and usable, so no completion can be missed.
    cure()->addEventListener(kit::CureEvent::TOOL_ALL_DIRTY_CLEANED, this, &Level4_2::onToolAllDirtyCleaned);
    registerTree(*cure(), *art(),
                 {{"tool_2", P::GO_BACK_WHEN_CLEANED | P::UNAVAILABLE_WHEN_ALL_CLEANED, {"tool_1"}},
                  {"tool_3", P::DISAPEAR_WHEN_CATCHED, {"tool_2"}},
                  {"tool_", 0, {}, true}});
    setTakesInput(*part(TOOLS), true);
    showFirstDirt(true);
    // The group opens as a whole, but the food tool's own switch stays off until the first two
    // tools are done.
    setTakesInput(*inTools(FOOD_TOOL), false);
}

void Level4_2::onToolAllDirtyCleaned(rt::Event& e) {
    auto& event = static_cast<kit::CureEvent&>(e);
    // A set, so a tool reported twice counts once; with only "tool_2" in it the next line returns
    // and the food tool stays shut.
    finishedTools_.insert(kit::CureName::key(event.toolItem()->ui()->name()));
    if (!finishedTools_.count("tool_1") || !finishedTools_.count("tool_2")) return;
    cure()->removeEventListener(kit::CureEvent::TOOL_ALL_DIRTY_CLEANED, this, &Level4_2::onToolAllDirtyCleaned);
    tank_->gotoAndPlay(遥控器动画_40::GOOD);
    setTakesInput(*inTools(FOOD_TOOL), true);
    showFirstDirt(false);
}

void Level4_2::beforeClose() {
    // The panel may be closed before any tap, with the hint still up.
    kit::TipManager::removeTip(HINT_NAME);
    lv::part<rt::MovieClip>(*inDirt(FOOD), "d2")->stop();
}

std::shared_ptr<rt::MovieClip> Level4_2::inTools(const std::string& name) const {
    return lv::part<rt::MovieClip>(*part<rt::DisplayObjectContainer>(TOOLS), name);
}

std::shared_ptr<rt::MovieClip> Level4_2::inDirt(const std::string& name) const {
    return lv::part<rt::MovieClip>(*part<rt::DisplayObjectContainer>(DIRT), name);
}

void Level4_2::showFirstDirt(bool shown) const {
    for (const char* name : FIRST_DIRT) inDirt(name)->setVisible(shown);
}

}  // namespace qk001
