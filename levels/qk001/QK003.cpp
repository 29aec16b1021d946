/*
 * Builds the scene once and then moves on by events: finished tools swap the tray's group, the
 * module's completion takes the tray away, and clicks on the spots open panels. The list of
 * remaining spots decides both where the hint points and when the level may end. The flags for the
 * second group, the clean cat and the ending let each of these changes happen once, even if its
 * event comes again.
 */
#include "levels/qk001/QK003.h"

#include <algorithm>

#include "levels/qk001/CareRegistration.h"
#include "levels/qk001/Level4_1.h"
#include "levels/qk001/Level4_2.h"
#include "levels/qk001/Level4_3.h"
#include "levels/qk001/QK003Musics.h"
#include "levels/care/CareParts.h"
#include "levels/frame/ScenePart.h"
#include "levels/qk001/TakesInput.h"
#include "runtime/content/ContentEntry.h"
#include "runtime/content/SymbolLibrary.h"
#include "runtime/tween/Tween.h"
#include "src/UIAssets.h"
#include "src/api/AdAPI.h"
#include "src/layout/LayoutUtils.h"
#include "src/levelkit/PlayerGuide.h"
#include "src/levelkit/TipManager.h"
#include "src/modules/cure/CureEvent.h"
#include "src/modules/cure/CureName.h"
#include "src/modules/cure/ToolItemProperty.h"
#include "src/property/PropertyManager.h"
#include "src/property/utils/PopupProperty.h"

namespace qk001 {

namespace {

constexpr const char* FIRST_TOOL = "tool_1$$0$$1";
constexpr const char* FIRST_DIRT = "dirty_1_2$1";

// Tools of the tray: which flags and which earlier tool they need, by the beginning of their name.
ToolRules trayRules() {
    using P = kit::ToolItemProperty;
    // "tool_2" waits for "tool_1", while the others name no earlier tool. Both tray groups are
    // registered with this same table.
    return {
        {"tool_2", 0, {"tool_1"}},
        {"tool_3", P::HIDE_UNTILL_CLEANED_WHEN_CATCHED},
        {"tool_4", P::HIDE_UNTILL_CLEANED_WHEN_CATCHED | P::UNAVAILABLE_WHEN_ALL_CLEANED},
        {"tool_", 0, {}, true},
    };
}

// Every number other than 1 and 2 gives the third panel, so callers must keep to 1 to 3.
std::shared_ptr<CarePanel> makePanel(int spot) {
    if (spot == 1) return Level4_1::create();
    if (spot == 2) return Level4_2::create();
    return Level4_3::create();
}

}  // namespace

QK003::QK003() : LevelFrame("QK003") {
    tipTimer_ = every(TIP_INTERVAL_MS, [this] { onTipTick(); });
    // The hint repeats only after a panel has completed or closed, so the timer must not run yet.
    tipTimer_->stop();
}

void QK003::initMusics() { QK003Musics::instance().initMusics(); }

void QK003::buildScene() {
    // Comes first: the home button is taken from the room, and the care and the guide look up
    // parts of the cat and the tray.
    addScene();
    setUpHome(lv::part<rt::DisplayObject>(*room_, "HomeBtn"), false);
    home()->setUseHandCursor(true);
    addChild(placeAppStoreButton(home()));
    setUpCare();
    showGuide();
}

void QK003::addScene() {
    auto& library = rt::contentLibrary();
    addChild(library.create("QK_bg_003"));

    cat_ = library.createMovieClip("QK_Cat_003");
    // Scaled before it is placed, because the position uses the scaled size: at a design height of
    // 1000 the cat is 950 tall and stands at y 50, touching the bottom edge.
    kit::LayoutUtils::adjustHeightTo(*cat_, DESIGN_HEIGHT * CAT_HEIGHT);
    cat_->setX(DESIGN_WIDTH - cat_->width());
    cat_->setY(DESIGN_HEIGHT - cat_->height());
    setTakesInput(*cat_, false);
    addChild(cat_);

    room_ = library.createSprite("QK_fitment_003");
    setTakesInput(*lv::part(*room_, "fitmentAl"), false);
    // The spots wait for the room phase.
    for (int n = 1; n <= 3; ++n) setTakesInput(*spot(n), false);
    addChild(room_);

    tray_ = library.createSprite("QK_tool_003");
    kit::LayoutUtils::adjustHeightTo(*tray_, DESIGN_HEIGHT * TRAY_HEIGHT);
    tray_->setX(0);
    tray_->setY(DESIGN_HEIGHT / 2.0 - tray_->height() / 2);
    addChild(tray_);
}

void QK003::setUpCare() {
    cure_ = lv::newCureModule();
    cure_->addEventListener(kit::CureEvent::TOOL_ALL_DIRTY_CLEANED, this, &QK003::onToolAllDirtyCleaned);
    cure_->addEventListener(kit::CureEvent::MODULE_ALL_DIRTY_CLEANED, this, &QK003::onAllDirtyCleaned);
    lv::addSpots(*cure_, *lv::part(*cat_, "dirtys1"));
    lv::addSpots(*cure_, *lv::part(*cat_, "dirtys2"));
    // This dirt lies directly on the cat, outside both groups, so it is added by name.
    cure_->addCureItemUI(lv::part<rt::MovieClip>(*cat_, "dirty_6_1$1"));
    registerTools("tools1");
    lv::part(*tray_, "tools1")->setVisible(true);
    lv::part(*tray_, "tools2")->setVisible(false);
}

void QK003::registerTools(const std::string& group) {
    registerChildren(*cure_, *lv::part(*tray_, group), trayRules());
}

void QK003::showGuide() {
    kit::PlayerGuide::setHandFactory([] { return rt::contentLibrary().create(HAND_PICTURE); });
    const auto& guide = kit::PlayerGuide::instance();
    addChild(guide);
    auto tool = lv::part<rt::DisplayObject>(*lv::part(*tray_, "tools1"), FIRST_TOOL);
    auto dirt = lv::part<rt::DisplayObject>(*lv::part(*cat_, "dirtys1"), FIRST_DIRT);
    // Tool and dirt have different parents, so both points are turned into global coordinates.
    guide->showGuideHand(tool->localToGlobal({0, 0}), dirt->localToGlobal({0, 0}));
}

void QK003::onToolAllDirtyCleaned(rt::Event& e) {
    auto& event = static_cast<kit::CureEvent&>(e);
    QK003Musics::soundVoicePlay();
    finishedTools_.insert(kit::CureName::key(event.toolItem()->ui()->name()));
    bool firstGroupDone = finishedTools_.count("tool_1") && finishedTools_.count("tool_2") && finishedTools_.count("tool_3");
    if (!secondGroup_ && firstGroupDone) {
        // From here on the tools of the second group bring neither the voice cue nor the cat's
        // "toolOK" part from this handler.
        cure_->removeEventListener(kit::CureEvent::TOOL_ALL_DIRTY_CLEANED, this, &QK003::onToolAllDirtyCleaned);
        changeTrayGroup();
    }
    cat_->gotoAndPlay("toolOK");
}

void QK003::changeTrayGroup() {
    secondGroup_ = true;
    // The groups are swapped while the tray is out of view: a tray 200 wide slides to x -200,
    // changes its tools there and returns to 0.
    slideTray(-tray_->width(), [this] {
        lv::part(*tray_, "tools2")->setVisible(true);
        lv::part(*tray_, "tools1")->setVisible(false);
        registerTools("tools2");
        slideTray(0, nullptr);
    });
}

void QK003::slideTray(double x, std::function<void()> then) {
    rt::TweenOptions options;
    if (then) options.onComplete = untilEnd(std::move(then));
    rt::Tween::to(tray_, SLIDE_S, {{"x", x}}, std::move(options));
}

void QK003::onAllDirtyCleaned(rt::Event&) {
    if (catClean_) return;
    catClean_ = true;
    QK003Musics::soundVoicePlay();
    // The tray leaves only after this wait, and the room opens only once the tray is gone, so the
    // two phases never overlap.
    after(CLEAN_WAIT_MS, [this] {
        slideTray(-tray_->width(), [this] {
            removeChild(tray_);
            enterRoom();
        });
    });
}

void QK003::enterRoom() {
    for (int n : remainingSpots_) {
        auto clip = spot(n);
        setTakesInput(*clip, true);
        // The number is captured by value, so each spot keeps opening its own panel after the loop
        // has ended.
        clip->addEventListener(rt::MouseEvent::CLICK, this, [this, n](rt::Event&) { openPanel(n); });
    }
    showHint();
}

std::shared_ptr<rt::MovieClip> QK003::spot(int number) const {
    return lv::part<rt::MovieClip>(*room_, "cw_" + std::to_string(number));
}

void QK003::openPanel(int number) {
    // Timer and hint go first, so that no tick puts a hint up while the panel opens.
    stopTipTimer();
    kit::TipManager::removeTip(HINT_NAME);
    panel_ = makePanel(number);
    // The completion event carries no spot number, so the handler reads it from here.
    openSpot_ = number;
    panel_->addEventListener(rt::Event::COMPLETE, this, &QK003::onPanelComplete);
    panel_->addEventListener(kit::PopupProperty::CLOSE, this, &QK003::onPanelClose);
    kit::PropertyManager::addProperty(
        panel_, std::make_shared<kit::PopupProperty>(false, rt::contentLibrary().createSound(PANEL_SOUND), PANEL_SCALE));
}

void QK003::onPanelComplete(rt::Event&) {
    // Only completion takes a spot off the list; a panel closed early leaves its spot clickable.
    // Finishing spot 2 first turns {1, 2, 3} into {1, 3}, and the hint goes on pointing at 1.
    std::erase(remainingSpots_, openSpot_);
    QK003Musics::soundVoicePlay();
    auto done = spot(openSpot_);
    // Drops the click listener too, so a finished spot cannot open its panel again.
    done->removeEventListenersOf(this);
    setTakesInput(*done, false);
    done->gotoAndStop(DONE_FRAME);
    if (!remainingSpots_.empty()) startTipTimer();
}

void QK003::onPanelClose(rt::Event&) {
    panel_.reset();
    // The end is decided on closing, not on completion, so the last panel is gone before the final
    // wait starts.
    if (!remainingSpots_.empty()) return startTipTimer();
    if (ending_) return;
    ending_ = true;
    dropTipTimer();
    after(END_WAIT_MS, [this] { finish(); });
}

void QK003::showHint() {
    if (remainingSpots_.empty()) return;
    auto target = spot(remainingSpots_.front())->getChildByName("tip");
    // A spot without a "tip" child simply gets no hint.
    if (!target) return;
    auto picture = kit::UIAssets::circleTip();
    kit::LayoutUtils::adjustSize(*picture);
    kit::TipManager::showTip(HINT_NAME, target, picture);
}

void QK003::onTipTick() {
    // Taken down and put up again, so the hint moves on to whichever spot is first in the list
    // now.
    kit::TipManager::removeTip(HINT_NAME);
    showHint();
}

void QK003::startTipTimer() {
    // The timer is null once it has been dropped for the ending or the disposal.
    if (tipTimer_) tipTimer_->start();
}

void QK003::stopTipTimer() {
    if (tipTimer_) tipTimer_->stop();
}

void QK003::dropTipTimer() {
    stopTipTimer();
    tipTimer_.reset();
}

void QK003::Dispose() {
    // Guide and tips are reached through static calls and not held by the level, so they are
    // cleared by hand before the base class disposes of the rest.
    kit::PlayerGuide::instance()->stopTween();
    kit::TipManager::removeAllTip();
    kit::AdAPI::showSceneChangeAd();
    dropTipTimer();
    detachHome();
    LevelFrame::Dispose();
}

}  // namespace qk001

std::shared_ptr<rt::DisplayObject> rt::createContentRoot() { return std::make_shared<qk001::QK003>(); }
