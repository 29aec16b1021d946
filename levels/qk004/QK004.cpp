/*
 * Runs the steps as a chain in which one step is armed at a time. NextLevel puts a press listener
 * on a button, BtnDown takes it off and starts the step, and the handler or frame check that sees
 * the step's goal reached clears up and arms the next button. The buttons follow in the order 0,
 * 4, 5, 1, 2, 3. Frame checks return false to be asked again and true when they are done.
 * currentNum counts the tapped points, while BarNum counts rubbing moves for two different steps
 * and so has to be back at 0 after each.
 */
#include "levels/qk004/QK004.h"

#include "levels/frame/LevelSounds.h"
#include "levels/qk004/QK004Musics.h"
#include "runtime/content/ContentEntry.h"
#include "runtime/content/SymbolLibrary.h"
#include "src/layout/LayoutUtils.h"
#include "src/property/PropertyManager.h"
#include "src/property/core/ButtonProperty.h"

namespace lv {

QK004::QK004() : LevelFrame("QK004") {}

void QK004::initMusics() { QK004Musics::instance().initMusics(); }

void QK004::buildScene() { initUI(); }

void QK004::initUI() {
    // Set before anything else, because part(), hide() and follow() all look their names up inside
    // this clip.
    levelAnimation = rt::contentLibrary().createMovieClip(SCENE);
    addChild(levelAnimation);
    for (int k = 0; k < 3; ++k) {
        auto button = part("Btn_" + std::to_string(k));
        kit::LayoutUtils::adjustSize(*button);
        kit::PropertyManager::addProperty(button, std::make_shared<kit::ButtonProperty>());
    }
    // These clips travel under the pointer, so they must not take mouse events; otherwise they
    // would catch the clicks and moves meant for the points and the rubbing areas below them.
    for (int k = 0; k < 4; ++k) {
        auto follower = part("gensui_" + std::to_string(k));
        follower->setMouseEnabled(false);
        follower->setMouseChildren(false);
    }
    for (int k = 0; k < POINTS; ++k) hide("point_" + std::to_string(k));
    hide("showChild");
    kit::LayoutUtils::adjustSize(*part("ChildMc"));
    for (const char* name : {"ChildMc", "progressBar", "tip_mc", "Pointer"}) hide(name);
    // Invisible through alpha rather than setVisible, because tipMove raises it little by little.
    part("Xpoint")->setAlpha(0);
    auto list = part("list_mc");
    list->setMouseEnabled(false);
    list->setMouseChildren(false);
    setUpHome(levelAnimation->getChildByName("HomeBtn"), true);
    addChild(placeAppStoreButton(home()));
    NextLevel(0);
}

void QK004::NextLevel(int k) {
    part("Btn_" + std::to_string(k))->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &QK004::BtnDown);
}

void QK004::BtnDown(rt::MouseEvent& e) {
    auto* button = dynamic_cast<rt::DisplayObject*>(e.currentTarget());
    // Taken off first, so that pressing the same button again cannot start its step a second time.
    button->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &QK004::BtnDown);
    // The rest of the name after "Btn_" selects the step: "Btn_4" gives "4".
    startStep(button->name().substr(std::string("Btn_").size()));
}

void QK004::startStep(const std::string& which) {
    // The branches stand in playing order, not in number order. From the second step on, the
    // instruction clip shows an odd frame while a step runs (3, 5, 7, 9, 11) and an even one while
    // the next button waits (2, 4, 6, 8, 10).
    if (which == "0") {
        hide("list_mc");
        follow("gensui_0");
        Nextgensui();
    } else if (which == "4") {
        part("tip_mc")->setVisible(true);
        follow("gensui_2");
        part("list_mc")->gotoAndStop(3);
        part("tip_mc")->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &QK004::tipMove);
    } else if (which == "5") {
        follow("gensui_3");
        eachFrame(part("gensui_3"), [this] { return gensui3Move(); });
        part("list_mc")->gotoAndStop(5);
    } else if (which == "1") {
        part("list_mc")->gotoAndStop(7);
        follow("gensui_1");
        part("showChild")->setVisible(true);
        part("Tummy")->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &QK004::TummyMove);
    } else if (which == "2") {
        follow("Btn_2");
        part("list_mc")->gotoAndStop(9);
        eachFrame(part("Btn_2"), [this] { return Btn2Move(); });
    } else if (which == "3") {
        follow("Btn_3");
        part("list_mc")->gotoAndStop(11);
        eachFrame(part("Btn_3"), [this] { return Btn3Move(); });
    }
}

// First step: the tool taps the points one after the other.

void QK004::Nextgensui() {
    auto p = point();
    p->setVisible(true);
    p->addEventListener(rt::MouseEvent::CLICK, this, &QK004::PointClick);
}

void QK004::PointClick(rt::MouseEvent&) {
    auto tool = part("gensui_0");
    // The tool stays where it was clicked while its animation plays; PointFrame makes it follow
    // the pointer again.
    tool->stopDrag();
    tool->gotoAndPlay(2);
    // A click during the animation starts it again; the one check goes on watching it.
    if (!pointCheck_ || !pointCheck_->armed()) pointCheck_ = eachFrame(tool, [this] { return PointFrame(); });
}

bool QK004::PointFrame() {
    if (!atLastFrame(*part("gensui_0"))) return false;
    // Fetched before the count goes up, because point() builds its name from currentNum and would
    // give the next point afterwards.
    auto p = point();
    p->removeEventListener(rt::MouseEvent::CLICK, this, &QK004::PointClick);
    p->setVisible(false);
    ++currentNum;
    follow("gensui_0");
    // With four points, counts 1, 2 and 3 show another point; at 4 the step is over, and the drag
    // just resumed is ended by putAway.
    if (currentNum < POINTS) {
        Nextgensui();
        return true;
    }
    putAway("gensui_0");
    showList(2);
    NextLevel(4);
    QK004Musics::soundVoicePlay();
    return true;
}

// Second step: rubbing the area raises the target of the third.

void QK004::tipMove(rt::MouseEvent&) {
    auto target = part("Xpoint");
    // Each move event adds one step of alpha and one bar frame: a bar of 40 frames fills after 40
    // moves, with the target at about 0.4.
    target->setAlpha(target->alpha() + RUB_ALPHA_STEP);
    ++BarNum;
    auto bar = part("progressBar");
    bar->setVisible(true);
    bar->gotoAndStop(BarNum);
    if (!atLastFrame(*bar)) return;
    BarNum = 0;
    part("tip_mc")->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &QK004::tipMove);
    hide("progressBar");
    hide("tip_mc");
    putAway("gensui_2");
    part("list_mc")->gotoAndStop(4);
    NextLevel(5);
    QK004Musics::soundVoicePlay();
}

bool QK004::gensui3Move() {
    // Touching is enough, with no release needed, since this is asked each frame while the tool
    // follows the pointer.
    if (!part("gensui_3")->hitTestObject(*part("Xpoint"))) return false;
    auto button = part("Btn_5");
    button->gotoAndStop(2);
    button->setMouseEnabled(false);
    part("list_mc")->gotoAndStop(6);
    putAway("gensui_3");
    NextLevel(1);
    QK004Musics::soundVoicePlay();
    return true;
}

// Fourth step: rubbing the tummy plays the picture of the baby's relief.

void QK004::TummyMove(rt::MouseEvent&) {
    ++BarNum;
    auto picture = part("showChild");
    auto bar = part("progressBar");
    // The same count drives picture and bar, but the picture alone decides the end: if it has 30
    // frames, the 30th move finishes the step, whatever the bar's length.
    picture->gotoAndStop(BarNum);
    bar->gotoAndStop(BarNum);
    bar->setVisible(true);
    hide("list_mc");
    if (!atLastFrame(*picture)) return;
    BarNum = 0;
    part("Tummy")->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &QK004::TummyMove);
    hide("showChild");
    hide("progressBar");
    putAway("gensui_1");
    showList(8);
    NextLevel(2);
    QK004Musics::soundVoicePlay();
}

bool QK004::Btn2Move() {
    auto button = part("Btn_2");
    // Here the button itself is what follows the pointer, so the drag is ended before it is hidden
    // and the baby clip takes over.
    if (!button->hitTestObject(*part("Tummy"))) return false;
    button->stopDrag();
    button->setVisible(false);
    auto child = part("ChildMc");
    child->setVisible(true);
    child->gotoAndPlay(2);
    playSound(QK004Musics::FX_CHILD_KELE);
    hide("list_mc");
    eachFrame(child, [this] { return ChildFrame(); });
    return true;
}

bool QK004::ChildFrame() {
    // Compared with "less than", so a check that first runs past the frame still arms the next
    // button. The clip is not stopped here; Btn3Move later sends it to "s1".
    if (part("ChildMc")->currentFrame() < CHILD_READY_FRAME) return false;
    showList(10);
    NextLevel(3);
    QK004Musics::soundVoicePlay();
    return true;
}

bool QK004::Btn3Move() {
    auto button = part("Btn_3");
    auto child = part("ChildMc");
    if (!button->hitTestObject(*child)) return false;
    hide("list_mc");
    button->stopDrag();
    button->setVisible(false);
    child->gotoAndPlay("s1");
    eachFrame(child, [this] { return AnimationFrame(); });
    return true;
}

bool QK004::AnimationFrame() {
    auto child = part("ChildMc");
    // The press listener is added only from this frame on, so a press during the earlier part of
    // the animation does nothing.
    if (child->currentFrame() < CHILD_CALM_FRAME) return false;
    part("Pointer")->setVisible(true);
    showList(11);
    child->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &QK004::ChildMcDOWN);
    return true;
}

void QK004::ChildMcDOWN(rt::MouseEvent&) {
    auto child = part("ChildMc");
    // One press is enough; a second would send the clip back to "s2" and start another check for
    // its last frame.
    child->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &QK004::ChildMcDOWN);
    child->gotoAndPlay("s2");
    hide("Pointer");
    hide("list_mc");
    eachFrame(child, [this] { return AnOverFrame(); });
}

bool QK004::AnOverFrame() {
    if (!atLastFrame(*part("ChildMc"))) return false;
    QK004Musics::soundVoicePlay();
    addEnd();
    return true;
}

void QK004::addEnd() { finish(); }

void QK004::Dispose() {
    // The level can be left in the middle of a rubbing step, when one of these two listeners is
    // still attached.
    part("tip_mc")->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &QK004::tipMove);
    part("Tummy")->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &QK004::TummyMove);
    // Nothing on the scene answers the pointer any more: no step starts after the end.
    levelAnimation->setMouseChildren(false);
    LevelFrame::Dispose();
}

void QK004::follow(const std::string& name) { part(name)->startDrag(true); }

void QK004::putAway(const std::string& name) {
    auto follower = part(name);
    // The drag ends before the clip is moved, or the next pointer move could pull it back from its
    // parking place.
    follower->stopDrag();
    follower->setX(AWAY_X);
    follower->setVisible(false);
}

void QK004::showList(int frame) {
    auto list = part("list_mc");
    // The frame is set before the clip is shown, so the previous instruction does not come up
    // again.
    list->gotoAndStop(frame);
    list->setVisible(true);
}

void QK004::hide(const std::string& name) { part(name)->setVisible(false); }

}  // namespace lv

std::shared_ptr<rt::DisplayObject> rt::createContentRoot() { return std::make_shared<lv::QK004>(); }
