/*
 * Builds the care scene and then runs it on events from the cure module. The guide and the care
 * set-up come last in buildScene because they look up parts inside the bear and the panel. Each
 * tool that finishes its spots is noted by key, and when the first group is complete the panel
 * slides out, swaps groups and slides back. The end hangs on the module's own all-clean event, not
 * on the noted tools.
 */
#include "levels/qk003/QK010.h"

#include "levels/care/CareParts.h"
#include "levels/frame/ScenePart.h"
#include "levels/qk003/QK010Musics.h"
#include "runtime/content/ContentEntry.h"
#include "runtime/content/SymbolLibrary.h"
#include "runtime/tween/Tween.h"
#include "src/layout/GameInfo.h"
#include "src/layout/LayoutUtils.h"
#include "src/levelkit/PlayerGuide.h"
#include "src/modules/cure/CureName.h"

namespace lv {

namespace {

// Gives an object's origin in stage coordinates; the two ends of the guide's path sit in different
// parents, so their own x and y share no common origin.
rt::Point stagePointOf(const rt::DisplayObject& object) { return object.localToGlobal({0, 0}); }

}  // namespace

QK010::QK010() : LevelFrame(LEVEL_ID) {}

void QK010::initMusics() { QK010Musics::instance().initMusics(); }

void QK010::buildScene() {
    addBackground();
    addCharacter();
    addToolPanel();
    showGuide();
    setUpCare();
}

void QK010::addBackground() {
    auto bg = rt::contentLibrary().createSprite("QK010_Assets_bg");
    addChild(bg);
    setUpHome(bg->getChildByName("HomeBtn"), false);
    addChild(placeAppStoreButton(home()));
}

void QK010::addCharacter() {
    double w = kit::GameInfo::stageOriginalWidth(), h = kit::GameInfo::stageOriginalHeight();
    mami_ = rt::contentLibrary().createSprite("QK010_Assets_mami");
    kit::LayoutUtils::adjustHeightTo(*mami_, h * 0.95);
    // Placed after scaling, since both positions use the resulting size: on a stage 480 wide a
    // bear 200 wide gets x = 240 - 100 = 140.
    mami_->setX(w * 0.5 - mami_->width() / 2);
    mami_->setY(h - mami_->height());
    addChild(mami_);
}

void QK010::addToolPanel() {
    double h = kit::GameInfo::stageOriginalHeight();
    panel_ = rt::contentLibrary().createSprite("QK010_Assets_tool");
    kit::LayoutUtils::adjustHeightTo(*panel_, h * 0.9);
    panel_->setY(h / 2 - panel_->height() / 2);
    panel_->setX(0);
    addChild(panel_);
    tools1_ = part(*panel_, "tools1");
    tools2_ = part(*panel_, "tools2");
}

void QK010::showGuide() {
    kit::PlayerGuide::setHandFactory([] { return rt::contentLibrary().create("QK010_handTip"); });
    const auto& guide = kit::PlayerGuide::instance();
    addChild(guide);
    auto from = part<rt::DisplayObject>(*tools1_, "tool_1");
    auto to = part<rt::DisplayObject>(*part(*mami_, "dirtys"), "dirty_1_1$1");
    guide->showGuideHand(stagePointOf(*from), stagePointOf(*to));
}

void QK010::setUpCare() {
    cureModule = newCureModule();
    cureModule->addEventListener(kit::CureEvent::TOOL_ALL_DIRTY_CLEANED, this, &QK010::onToolAllDirtyCleaned);
    cureModule->addEventListener(kit::CureEvent::MODULE_ALL_DIRTY_CLEANED, this, &QK010::onModuleAllDirtyCleaned);
    addSpots(*cureModule, *part(*mami_, "dirtys"));
    // This spot hangs directly on the bear, not inside "dirtys", so it is added by itself.
    cureModule->addCureItemUI(part<rt::MovieClip>(*mami_, "dirty_6_1$1"));
    addTools(*cureModule, *tools1_, false);
    tools1_->setVisible(true);
    tools2_->setVisible(false);
    setCurrentLevel = 1;
}

void QK010::onToolAllDirtyCleaned(kit::CureEvent& e) {
    QK010Musics::soundVoicePlay();
    // A set of keys, so a tool reported twice counts once: tool_1, tool_1, tool_2 still leaves the
    // group open.
    hasCleanedToolMap.insert(kit::CureName::key(e.toolItem()->ui()->name()));
    if (setCurrentLevel != 1 || !firstGroupDone()) return;
    setCurrentLevel = 2;
    cureModule->removeEventListener(kit::CureEvent::TOOL_ALL_DIRTY_CLEANED, this, &QK010::onToolAllDirtyCleaned);
    changeGroup();
}

bool QK010::firstGroupDone() const {
    for (const char* key : {"tool_1", "tool_2", "tool_3"})
        if (!hasCleanedToolMap.count(key)) return false;
    return true;
}

void QK010::changeGroup() {
    rt::Tween::to(panel_, PANEL_SLIDE_S, {{"x", -panel_->width()}},
                  {.onComplete = untilEnd([this] { bringSecondGroup(); })});
}

void QK010::bringSecondGroup() {
    // The groups change places while the panel is off to the left; the second group's tools join
    // the module only now.
    tools2_->setVisible(true);
    tools1_->setVisible(false);
    addTools(*cureModule, *tools2_, false);
    rt::Tween::to(panel_, PANEL_SLIDE_S, {{"x", 0.0}});
}

void QK010::onModuleAllDirtyCleaned(kit::CureEvent&) {
    detachHome();
    after(END_DELAY_MS, [this] { finish(); });
}

void QK010::Dispose() {
    // The guide is a shared instance that does not belong to this level, so its tween is stopped
    // here explicitly.
    kit::PlayerGuide::instance()->stopTween();
    detachHome();
    LevelFrame::Dispose();
}

}  // namespace lv

std::shared_ptr<rt::DisplayObject> rt::createContentRoot() { return std::make_shared<lv::QK010>(); }
