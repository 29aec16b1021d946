/*
 * Runs one round per tray: the box slides in, then the tray, the player drags toys onto the slots
 * of the same name, and a completed tray leaves and starts the next round until the frames run
 * out. Each stage starts when the tween before it completes. The tray's slot list serves as a
 * countdown of placements, and the toys take input only between a tray's arrival and its
 * completion. The stage is listened to from a press until the toy lands or is released.
 */
#include "levels/qk002/QK002.h"

#include <stdexcept>
#include <string>

#include "levels/frame/LevelSounds.h"
#include "levels/qk002/QK002Musics.h"
#include "runtime/content/ContentEntry.h"
#include "runtime/content/SymbolLibrary.h"
#include "runtime/tween/Tween.h"
#include "src/layout/GameInfo.h"
#include "src/levelkit/PlayerGuide.h"
#include "src/property/PropertyManager.h"
#include "src/property/effect/FlashEffectProperty.h"

namespace lv {

namespace {

constexpr const char* TOYS = "WJ_Things_005";

// The art names what the code looks for; a missing name is a fault of the art, said plainly.
template <class T>
std::shared_ptr<T> partOf(const rt::DisplayObjectContainer& art, const std::string& artName, const std::string& name,
                          const char* kind) {
    // The cast also gives null for a child of the wrong type, so the error below covers that case
    // too.
    auto part = std::dynamic_pointer_cast<T>(art.getChildByName(name));
    if (!part) throw std::runtime_error(artName + " needs a " + kind + " named '" + name + "'");
    return part;
}

// An inert object takes no pointer events, nor do its children.
void setInert(rt::DisplayObjectContainer& object, bool inert) {
    object.setMouseEnabled(!inert);
    object.setMouseChildren(!inert);
}

double designHeight() { return kit::GameInfo::stageOriginalHeight(); }

}  // namespace

QK002::QK002() : LevelFrame("QK002") {}

void QK002::initMusics() { QK002Musics::instance().initMusics(); }

void QK002::buildScene() { initUI(); }

void QK002::initUI() {
    auto& library = rt::contentLibrary();
    addChild(library.create("WJ_Bg_005"));
    mctray = MCTray::create();
    addChild(mctray);
    // Tray and box start with their right edges at x 0, just out of view on the left.
    mctray->setX(-mctray->width());
    mctray->setY(designHeight() - mctray->height());
    toyBox = MCBox::create();
    addChild(toyBox);
    toyBox->setX(-toyBox->width());
    actorMc = library.createMovieClip(TOYS);
    addChild(actorMc);
    setUpHome(partOf<rt::DisplayObject>(*actorMc, TOYS, "HomeBtn", "button"), true);
    addChild(placeAppStoreButton(home()));
    kit::PlayerGuide::setHandFactory([] { return rt::contentLibrary().create("WJ005_handTip"); });
    setInert(*actorMc, true);
    box_open();
    listenToToys();
}

void QK002::listenToToys() {
    // The bound is exclusive: a toyLen of 4 would give d1, d2 and d3.
    for (int i = 1; i < toyLen; ++i) {
        auto toy = partOf<rt::Sprite>(*actorMc, TOYS, "d" + std::to_string(i), "sprite");
        // The toy holds this listener, so a strong pointer in it would keep the toy alive for
        // ever.
        std::weak_ptr<rt::Sprite> weak = toy;
        toy->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, [this, weak](rt::Event&) {
            if (auto pressed = weak.lock()) ToyDown(pressed);
        });
    }
}

void QK002::box_open() {
    mctray->setCurrentFrame(currentNum);
    toyBox->setCurrent_box(currentNum);
    toyVector = mctray->toyTrayData();
    // Placed after the frame change, because the height is that of the picture now shown.
    toyBox->setY(designHeight() - toyBox->height());
    rt::Tween::to(toyBox, BOX_IN_S, {{"x", 0.0}}, {.onComplete = untilEnd([this] { addnext_tray(); })});
}

void QK002::addnext_tray() {
    // A tray that has left stands at twice its width to the left; this brings it back to just out
    // of view before it slides in.
    mctray->setX(-mctray->width());
    // Leaves a gap of a tenth of the tray's height below it: a tray 100 tall ends 10 above the
    // bottom edge.
    mctray->setY(designHeight() - 1.1 * mctray->height());
    playSound(QK002Musics::FX_TOOLPANEL_ENTER);
    rt::Tween::to(mctray, TRAY_IN_S, {{"x", toyBox->width()}}, {.onComplete = untilEnd([this] { addHand_Tip(); })});
}

// The guide shows once, on the first tray: from the first toy to its slot.
void QK002::addHand_Tip() {
    // Done for every tray, before the check that limits the guide to the first.
    setInert(*actorMc, false);
    if (!clickHome) return;
    clickHome = false;
    rt::Point from = partOf<rt::DisplayObject>(*actorMc, TOYS, "d1", "toy")->localToGlobal({0, 0});
    rt::Point to = partOf<rt::MovieClip>(*mctray->torys, "WJ_Tray_005", "d1", "slot")->localToGlobal({0, 0});
    const auto& guide = kit::PlayerGuide::instance();
    addChild(guide);
    guide->showGuideHand(from, to);
}

void QK002::ToyDown(const std::shared_ptr<rt::Sprite>& toy) {
    kit::PlayerGuide::instance()->stopTween();
    // A toy caught on its way back is picked up from where it was going, not from mid-air.
    rt::Tween::killTweensOf(toy.get(), true);
    currentToy = toy;
    // Read after the return tween has been finished and before the drag moves the toy, or a missed
    // drop would send it to the wrong place.
    ToyPoint = {toy->x(), toy->y()};
    toy->startDrag(true);
    // Null when this tray has no slot for the toy; it can still be dragged, but no move is watched
    // and the release sends it back.
    hite_mc = slotOf(toy->name());
    actorMc->setChildIndex(toy, actorMc->numChildren() - 1);
    auto stage = this->stage();
    if (!stage) return;
    // Remembered so that the listeners are later removed from the same stage they were added to.
    listenedStage_ = stage;
    if (hite_mc) stage->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &QK002::ToyMoveHandler);
    stage->addEventListener(rt::MouseEvent::MOUSE_UP, this, &QK002::ToyUpHandler);
}

std::shared_ptr<rt::MovieClip> QK002::slotOf(const std::string& toyName) const {
    return std::dynamic_pointer_cast<rt::MovieClip>(mctray->torys->getChildByName(toyName));
}

// Tested on moves only: a toy pressed while it already touches its slot lands on the first move.
void QK002::ToyMoveHandler(rt::MouseEvent&) {
    if (!currentToy || !hite_mc || !currentToy->hitTestObject(*hite_mc)) return;
    auto toy = currentToy;
    auto slot = hite_mc;
    // Comes before the snap, so that releasing the button no longer sends the toy back to its
    // start.
    stopListeningToStage();
    toy->stopDrag();
    slot->gotoAndStop(2);
    // A toy that has landed cannot be picked up again while it snaps and fades.
    setInert(*toy, true);
    // The slot lies in the tray and the toy in the toy clip, so the target goes through global
    // coordinates: the slot's origin becomes a point in the toy's parent.
    rt::Point to = actorMc->globalToLocal(slot->localToGlobal({0, 0}));
    rt::Tween::to(toy, SNAP_S, {{"x", to.x}, {"y", to.y}},
                  {.onComplete = untilEnd([this, toy, slot] { currentToyTween(toy, slot); })});
}

// Each placement carries its own toy and slot, whatever toy the player has taken since.
void QK002::currentToyTween(const std::shared_ptr<rt::Sprite>& toy, const std::shared_ptr<rt::MovieClip>& slot) {
    kit::PropertyManager::addProperty(slot, std::make_shared<kit::FlashEffectProperty>());
    playSound(QK002Musics::FX_FLASHOK);
    rt::Tween::to(toy, FADE_S, {{"alpha", 0.0}, {"width", slot->width()}, {"height", slot->height()}},
                  {.onComplete = untilEnd([this, toy] {
                      toy->setVisible(false);
                      toy->setX(-30);
                      toy->setY(-30);
                      // The player may hold another toy by now, and that one must stay current.
                      if (currentToy == toy) currentToy.reset();
                      // The list counts placements down; which slot was filled does not matter.
                      if (toyVector->empty()) return;
                      // With three slots the third placement empties the list and completes the
                      // tray; the check above keeps a further one from erasing from an empty list.
                      toyVector->erase(toyVector->begin());
                      if (toyVector->empty()) trayComplete();
                  })});
}

void QK002::trayComplete() {
    QK002Musics::soundVoicePlay();
    rt::Tween::to(toyBox, LEAVE_S, {{"x", -2 * toyBox->width()}});
    // Both slides take equally long, and only this one carries the callback, so the next round
    // starts once.
    rt::Tween::to(mctray, LEAVE_S, {{"x", -2 * mctray->width()}},
                  {.onComplete = untilEnd([this] { removeMctrayTween(); })});
    setInert(*actorMc, true);
}

void QK002::removeMctrayTween() {
    // A slide of the box still running here would work against the next one.
    rt::Tween::killTweensOf(toyBox.get());
    rt::Tween::killTweensOf(mctray.get());
    ++currentNum;
    // The frames count from 1, so with three trays the level ends when the number reaches 4.
    if (currentNum > mctray->torys->totalFrames())
        addEnd();
    else
        box_open();
}

void QK002::ToyUpHandler(rt::MouseEvent&) {
    stopListeningToStage();
    if (!currentToy) return;
    currentToy->stopDrag();
    // The toy stays current on its way back, and a new press finishes this tween first.
    rt::Tween::to(currentToy, SNAP_S, {{"x", ToyPoint.x}, {"y", ToyPoint.y}});
}

void QK002::addEnd() { finish(); }

void QK002::stopListeningToStage() {
    auto stage = listenedStage_.lock();
    // Nothing to do when no toy is held or the stage is gone, so repeated calls do no harm.
    if (!stage) return;
    stage->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &QK002::ToyMoveHandler);
    stage->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &QK002::ToyUpHandler);
    listenedStage_.reset();
}

// Also lets go of a toy held at the end, so that neither a drag nor a toy's return outlives it.
void QK002::Dispose() {
    kit::PlayerGuide::instance()->stopTween();
    detachHome();
    stopListeningToStage();
    if (currentToy) currentToy->stopDrag();
    // The toy clip is made after the box and the tray, so this one check covers all three when the
    // level ends before its scene was built.
    if (actorMc) {
        setInert(*actorMc, true);
        for (const auto& toy : actorMc->children()) rt::Tween::killTweensOf(toy.get());
        rt::Tween::killTweensOf(toyBox.get());
        rt::Tween::killTweensOf(mctray.get());
    }
    LevelFrame::Dispose();
}

}  // namespace lv

std::shared_ptr<rt::DisplayObject> rt::createContentRoot() { return std::make_shared<lv::QK002>(); }
