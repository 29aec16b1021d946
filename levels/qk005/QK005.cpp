/*
 * Leads the player through a chain of drags and presses, with each goal watched by a frame check
 * that starts the next part. The baby goes to the first station, whose work yields card 0; after
 * that card reaches the record, the baby goes to the second station and a tool follows. Two
 * markers then each start a hand animation that yields cards 1 and 2. All three cards share
 * bringCardIn, onCardDown and cardOnRecord, and afterDelivery decides by card number what comes
 * next. firstCardDelivered_ tells the baby's two trips apart.
 */
#include "levels/qk005/QK005.h"

#include "levels/qk005/QK005Musics.h"
#include "runtime/content/ContentEntry.h"
#include "runtime/content/SymbolLibrary.h"
#include "runtime/input/Drag.h"

namespace lv {

namespace {

struct CardSteps {
    int arrivedHint;  // bubble frame once the card rests
    int pickedHint;   // bubble frame while it is carried
    int recordFrame;  // the record's frame once it is on it
};
// Indexed by card number: card 1 shows hint 9 at rest and 10 while carried, then puts the record
// on frame 3. The hints between 4 and 9 belong to the baby and the tool.
constexpr CardSteps CARDS[] = {{3, 4, 2}, {9, 10, 3}, {11, 12, 4}};

}  // namespace

QK005::QK005() : LevelFrame("QK005") {}

void QK005::initMusics() { QK005Musics::instance().initMusics(); }

rt::Point QK005::centreOf(const std::string& name) const {
    auto clip = part(name);
    // Right for a clip whose origin is its top left corner: x 100 and width 40 give 120.
    return {clip->x() + clip->width() / 2, clip->y() + clip->height() / 2};
}

void QK005::buildScene() {
    levelAnimation = rt::contentLibrary().createMovieClip(SCENE);
    addChild(levelAnimation);
    for (const char* name : {"handyMc_0", "handyMc_1", "Pointer_xx", "Pointer_0"}) part(name)->setVisible(false);
    auto rest = part("Btn_10");
    rest->setMouseEnabled(false);
    rest->setMouseChildren(false);
    setUpHome(levelAnimation->getChildByName("HomeBtn"), true);
    addChild(placeAppStoreButton(home()));
    listenToBaby();
    baby()->addEventListener(rt::MouseEvent::MOUSE_UP, this, &QK005::onBabyUp);
    eachFrame(baby(), [this] { return atStationOne(); });
    // Noted before any drag can move the baby; both the way back after an early release and the
    // reset at the second station use it.
    babyStart_ = {baby()->x(), baby()->y()};
}

void QK005::listenToBaby() { baby()->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &QK005::onBabyDown); }

void QK005::onBabyDown(rt::MouseEvent&) {
    auto child = baby();
    child->startDrag(false);
    // One press starts one drag; the listener comes back when the baby has returned, or after the
    // first card is delivered.
    child->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &QK005::onBabyDown);
    showList(firstCardDelivered_ ? 6 : 2);
}

// Let go short of the first station: back to the start, out of reach until it is there. A release
// over the baby that was not holding it lets nothing go.
void QK005::onBabyUp(rt::MouseEvent&) {
    auto child = baby();
    if (rt::Drag::instance().target() != child) return;
    child->stopDrag();
    showList(1);
    child->setMouseEnabled(false);
    // Kept so that atStationOne can stop it if the baby touches the station on its way back.
    babyReturn_ = rt::Tween::to(child, BABY_RETURN_S, {{"x", babyStart_.x}, {"y", babyStart_.y}},
                                {.onComplete = untilEnd([this] {
                                    baby()->setMouseEnabled(true);
                                    listenToBaby();
                                })});
}

bool QK005::atStationOne() {
    auto child = baby();
    auto station = part("PzPoint");
    if (!child->hitTestObject(*station)) return false;
    child->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &QK005::onBabyDown);
    // With this listener gone, letting go of the baby on its second trip no longer sends it back
    // to the start.
    child->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &QK005::onBabyUp);
    child->stopDrag();
    // A return still running would pull the baby off the station again. Since its completion is
    // then not reached, the mouse is switched back on in the next line.
    if (babyReturn_) babyReturn_->kill();
    child->setMouseEnabled(true);
    hideList();
    // Offsets from the station scale with the baby: a station at (300, 200) and a baby of 90 by 80
    // give (330, 180).
    child->setX(station->x() + child->width() / 3);
    child->setY(station->y() - child->height() / 4);
    auto work = part("himMc");
    work->gotoAndPlay(2);
    eachFrame(work, [this] { return firstStationDone(); });
    return true;
}

bool QK005::firstStationDone() {
    auto work = part("himMc");
    if (work->currentFrame() != work->totalFrames()) return false;
    // The card appears to come out of the machine, as it starts from the middle of the clip that
    // has just played.
    bringCardIn(0, centreOf("himMc"));
    return true;
}

bool QK005::atStationTwo() {
    auto child = baby();
    if (!child->hitTestObject(*part("Pz_1Point"))) return false;
    showList(7);
    // The drag has to end before the position is set, or the baby would go on following the
    // pointer. The tool can be pressed only from here on.
    child->stopDrag();
    child->setX(babyStart_.x);
    child->setY(babyStart_.y);
    part("juanMc")->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &QK005::onToolDown);
    return true;
}

void QK005::onToolDown(rt::MouseEvent&) {
    auto tool = part("juanMc");
    showList(8);
    // Noted before the drag begins, since following the pointer changes the position the tool
    // later glides back to.
    toolStart_ = {tool->x(), tool->y()};
    tool->startDrag(true);
    tool->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &QK005::onToolDown);
    eachFrame(tool, [this] { return toolAtStationTwo(); });
}

bool QK005::toolAtStationTwo() {
    auto tool = part("juanMc");
    if (!tool->hitTestObject(*part("Pz_1Point"))) return false;
    hideList();
    tool->stopDrag();
    rt::Tween::to(tool, TOOL_RETURN_S, {{"x", toolStart_.x}, {"y", toolStart_.y}});
    auto marker = part("Pointer_0");
    marker->setVisible(true);
    marker->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &QK005::onFirstMarkerDown);
    return true;
}

// Swaps a pressed marker for its hand animation and asks the given member each frame whether the
// hand is done. Both markers go through here and differ only in names and in that member, which
// also brings in the card.
void QK005::startHand(const std::string& marker, const std::string& hand, bool (QK005::*done)()) {
    auto m = part(marker);
    m->setVisible(false);
    m->stop();
    auto h = part(hand);
    h->setVisible(true);
    h->gotoAndPlay(2);
    eachFrame(h, [this, done] { return (this->*done)(); });
}

void QK005::onFirstMarkerDown(rt::MouseEvent&) {
    part("Pointer_0")->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &QK005::onFirstMarkerDown);
    startHand("Pointer_0", "handyMc_0", &QK005::firstHandDone);
}

bool QK005::firstHandDone() {
    auto hand = part("handyMc_0");
    if (hand->currentFrame() != hand->totalFrames()) return false;
    hand->setVisible(false);
    bringCardIn(1, centreOf("ChildMc"));
    return true;
}

void QK005::onSecondMarkerDown(rt::MouseEvent&) {
    auto marker = part("Pointer_xx");
    marker->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &QK005::onSecondMarkerDown);
    marker->setX(AWAY_X);
    startHand("Pointer_xx", "handyMc_1", &QK005::secondHandDone);
}

bool QK005::secondHandDone() {
    auto hand = part("handyMc_1");
    if (hand->currentFrame() != hand->totalFrames()) return false;
    hand->setVisible(false);
    bringCardIn(2, centreOf("ChildMc"));
    return true;
}

// A card fades in from where it was made to the resting place, then waits to be carried to the
// record; it counts as delivered whenever it touches the record, carried or not.
void QK005::bringCardIn(int k, rt::Point from) {
    auto c = card(k);
    c->setAlpha(0);
    c->setX(from.x);
    c->setY(from.y);
    auto rest = part("Btn_10");
    // The press listener and the record check start only when the card has arrived, so it can
    // neither be grabbed in flight nor count as delivered by crossing the record on its way.
    rt::Tween::to(c, CARD_IN_S, {{"x", rest->x()}, {"y", rest->y()}, {"alpha", 1.0}},
                  {.onComplete = untilEnd([this, k] {
                      showList(CARDS[k].arrivedHint);
                      card(k)->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &QK005::onCardDown);
                      eachFrame(card(k), [this, k] { return cardOnRecord(k); });
                  })});
}

void QK005::onCardDown(rt::MouseEvent& e) {
    auto* pressed = dynamic_cast<rt::DisplayObject*>(e.currentTarget());
    // The card number comes from the clip's name, "Btn_1" giving 1 and so hint 10; std::stoi
    // throws if no digits follow the prefix, so the names must keep this form.
    int k = std::stoi(pressed->name().substr(std::string("Btn_").size()));
    auto c = card(k);
    c->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &QK005::onCardDown);
    c->startDrag(true);
    showList(CARDS[k].pickedHint);
}

bool QK005::cardOnRecord(int k) {
    auto c = card(k);
    auto record = part("linkMc");
    if (!c->hitTestObject(*record)) return false;
    // The drag ends before the card is hidden, so that an unseen clip is not left following the
    // pointer.
    c->stopDrag();
    c->setVisible(false);
    record->gotoAndStop(CARDS[k].recordFrame);
    QK005Musics::soundVoicePlay();
    afterDelivery(k);
    return true;
}

void QK005::afterDelivery(int k) {
    // Card 0 sends the baby on its second trip, card 1 brings up the second marker, and card 2
    // ends the level after a delay. The flag is set before the baby can be pressed again, so
    // onBabyDown shows hint 6 instead of 2.
    if (k == 0) {
        showList(5);
        firstCardDelivered_ = true;
        listenToBaby();
        eachFrame(baby(), [this] { return atStationTwo(); });
        return;
    }
    hideList();
    if (k == 1) {
        auto marker = part("Pointer_xx");
        marker->setVisible(true);
        marker->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &QK005::onSecondMarkerDown);
        return;
    }
    after(END_DELAY_MS, [this] { finish(); });
}

void QK005::showList(int frame) {
    auto list = part("list_mc");
    list->gotoAndStop(frame);
    list->setVisible(true);
}

void QK005::hideList() { part("list_mc")->setVisible(false); }

}  // namespace lv

std::shared_ptr<rt::DisplayObject> rt::createContentRoot() { return std::make_shared<lv::QK005>(); }
