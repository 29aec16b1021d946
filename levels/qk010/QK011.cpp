/*
 * Runs one cure module through two sets of spots and tools. Setup places the character and the
 * panel, then loads the first set and hides the second. A tool that has cleaned all its spots
 * brings a voice cue; a clean module brings the second set the first time and the end of the level
 * the next, told apart by firstBoo.
 */
#include "levels/qk010/QK011.h"

#include "levels/care/CareParts.h"
#include "levels/frame/ScenePart.h"
#include "levels/qk010/QK011Musics.h"
#include "runtime/content/ContentEntry.h"
#include "runtime/content/SymbolLibrary.h"
#include "runtime/tween/Tween.h"
#include "src/layout/GameInfo.h"
#include "src/layout/LayoutUtils.h"

namespace lv {

QK011::QK011() : LevelFrame(LEVEL_ID) {}

void QK011::initMusics() { QK011Musics::instance().initMusics(); }

void QK011::buildScene() {
    auto scene = rt::contentLibrary().createSprite("QK011_Animation");
    addChild(scene);
    setUpHome(scene->getChildByName("HomeBtn"), true);
    character_ = part(*scene, "AnimationAssets");
    panel_ = part(*scene, "ToolAssets");
    placeCharacter();
    placeToolPanel();
    addChild(placeAppStoreButton(home()));
    setUpCare();
}

// Centred by its width before the stretch correction, as the art expects.
void QK011::placeCharacter() {
    // On a stage 800 wide, a character 300 wide gets x 250.
    character_->setX(kit::GameInfo::stageOriginalWidth() / 2 - character_->width() / 2);
    kit::LayoutUtils::adjustSize(*character_);
}

void QK011::placeToolPanel() {
    double w = kit::GameInfo::stageOriginalWidth(), h = kit::GameInfo::stageOriginalHeight();
    // Comes before the placing, which needs the corrected width and height.
    kit::LayoutUtils::adjustSize(*panel_);
    panel_->setY(h / 2 - panel_->height() / 2);
    // On a stage 800 wide, a panel at 700 that is 150 wide would reach 850, so it moves to 650 and
    // ends at the edge. One that fits goes to PANEL_LEFT.
    panel_->setX(panel_->x() + panel_->width() > w ? w - panel_->width() : PANEL_LEFT);
}

void QK011::setUpCare() {
    cureModule = newCureModule();
    // Both listeners are on before any spot or tool is added.
    cureModule->addEventListener(kit::CureEvent::TOOL_ALL_DIRTY_CLEANED, this, &QK011::onToolAllDirtyCleaned);
    cureModule->addEventListener(kit::CureEvent::MODULE_ALL_DIRTY_CLEANED, this, &QK011::onModuleAllDirtyCleaned);
    addSpots(*cureModule, *part(*character_, "dirtys1"));
    addTools(*cureModule, *part(*panel_, "tools1"), true);
    part(*panel_, "tools2")->setVisible(false);
    part(*character_, "dirtys2")->setVisible(false);
}

void QK011::onToolAllDirtyCleaned(kit::CureEvent&) { QK011Musics::soundVoicePlay(); }

void QK011::onModuleAllDirtyCleaned(kit::CureEvent&) {
    // The same event closes both passes; firstBoo is already false when the second one ends.
    if (!firstBoo) {
        finish();
        return;
    }
    setUpSecondPass();
    firstBoo = false;
}

// The pass-1 tools are still in the module when the new spots come, so they bind those with
// their numbers; the pass-2 tools then take their keys and bind every spot of their number.
void QK011::setUpSecondPass() {
    auto dirtys2 = part(*character_, "dirtys2");
    addSpots(*cureModule, *dirtys2);
    rt::Tween::to(panel_, PANEL_SLIDE_S, {{"x", -panel_->width()}});
    // Waits 0.8 s while the slide out takes 0.5 s, so the two tweens of x do not overlap and the
    // panel stays out for 0.3 s. It comes back to 0, whatever x placeToolPanel chose.
    rt::Tween::to(panel_, PANEL_SLIDE_S, {{"x", 0.0}}, {.delay = PANEL_RETURN_DELAY_S});
    auto tools2 = part(*panel_, "tools2");
    part(*panel_, "tools1")->setVisible(false);
    tools2->setVisible(true);
    addTools(*cureModule, *tools2, true);
    part(*character_, "dirtys1")->setVisible(false);
    dirtys2->setVisible(true);
}

// Needs the module made in setUpCare, so the scene must have been built.
void QK011::stopListening() {
    cureModule->removeEventListener(kit::CureEvent::TOOL_ALL_DIRTY_CLEANED, this, &QK011::onToolAllDirtyCleaned);
    cureModule->removeEventListener(kit::CureEvent::MODULE_ALL_DIRTY_CLEANED, this, &QK011::onModuleAllDirtyCleaned);
}

// The level's own listeners come off before the base class tears down the rest.
void QK011::Dispose() {
    detachHome();
    stopListening();
    LevelFrame::Dispose();
}

}  // namespace lv

std::shared_ptr<rt::DisplayObject> rt::createContentRoot() { return std::make_shared<lv::QK011>(); }
