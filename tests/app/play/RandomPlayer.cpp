/*
 * Plays random gestures on a headless game, one per step. A step draws the kind of gesture, its
 * points and its pauses from a single generator, drives the harness's pointer or its raw input
 * with them, lets the virtual clock run and returns a line of text saying what was done. Points
 * are taken from what is shown at that moment, from the favourite names, from the stage's edges or
 * from the whole stage. As all draws share one generator, adding, dropping or reordering a draw
 * changes every later gesture of a seed.
 */
#include "tests/app/play/RandomPlayer.h"

#include <algorithm>
#include <sstream>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"

namespace randomplay {

namespace {

// The harness's pointer is the first finger; another id is a second one.
constexpr int FIRST_FINGER = 0;
constexpr int SECOND_FINGER = 1;

std::string where(rt::Point p) {
    std::ostringstream out;
    out << static_cast<int>(p.x) << "," << static_cast<int>(p.y);
    return out.str();
}

// Depth first, a container before its children. A hidden or fully transparent object ends its
// whole branch, while one that is merely not mouse-enabled is left out itself and its children are
// still looked at.
void collectAreas(const rt::DisplayObject& o, std::vector<rt::Rectangle>& out) {
    if (!o.visible() || o.alpha() <= 0) return;
    if (auto* i = dynamic_cast<const rt::InteractiveObject*>(&o); i && i->mouseEnabled() && o.parent()) {
        rt::Rectangle r = o.getBounds(nullptr);
        if (r.width > 1 && r.height > 1) out.push_back(r);
    }
    if (auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&o))
        for (const auto& child : c->children()) collectAreas(*child, out);
}

// The first match in depth-first child order. A hidden object of the same name does not end the
// search: it goes on below that object and then through its siblings.
std::shared_ptr<rt::DisplayObject> findShown(const rt::DisplayObjectContainer& c, const std::string& name) {
    for (const auto& child : c.children()) {
        if (child->name() == name && shownOnStage(*child)) return child;
        if (auto* sub = dynamic_cast<const rt::DisplayObjectContainer*>(child.get()))
            if (auto found = findShown(*sub, name)) return found;
    }
    return nullptr;
}

}  // namespace

// Climbs from the object through its parents, so one hidden container is enough for false. It does
// not check that the climb ends at the stage; callers here start from the stage's own tree.
bool shownOnStage(const rt::DisplayObject& object) {
    for (const rt::DisplayObject* o = &object; o; o = o->parent().get())
        if (!o->visible() || o->alpha() <= 0) return false;
    return true;
}

// Starts at the stage's children, so the stage itself is never offered as an area.
std::vector<rt::Rectangle> pressableAreas(const rt::Stage& stage) {
    std::vector<rt::Rectangle> out;
    for (const auto& child : stage.children()) collectAreas(*child, out);
    return out;
}

RandomPlayer::RandomPlayer(rt::HeadlessHarness& harness, rt::Stage& stage, std::uint32_t seed,
                           std::vector<std::string> favourites)
    : harness_(harness), stage_(stage), rng_(seed), favourites_(std::move(favourites)) {}

std::string RandomPlayer::step() {
    // Out of 100: tap 28, drag 24, second finger 6, cancelled drag 6, double tap 6, long hold 6,
    // hover 8, wait 16. Each bound is the running total, so changing one share shifts the next.
    int roll = below(100);
    std::string done;
    if (roll < 28) done = tap(somewhere());
    else if (roll < 52) done = drag(somewhere(), somewhere(), false);
    else if (roll < 58) done = secondFinger(somewhere(), somewhere(), somewhere());
    else if (roll < 64) done = drag(somewhere(), somewhere(), true);
    else if (roll < 70) done = doubleTap(somewhere());
    else if (roll < 76) done = hold(somewhere());
    else if (roll < 84) done = hover(somewhere());
    else done = wait();
    settle();
    return done;
}

// Most gestures are followed by a short pause; some by none at all, to land inside slides.
void RandomPlayer::settle() {
    int roll = below(10);
    if (roll < 3) return;
    harness_.advance(roll < 8 ? between(0, 400) : between(400, 1500));
}

std::string RandomPlayer::tap(rt::Point p) {
    harness_.pointer().press(p.x, p.y);
    // Half the taps last one frame; the others press and release with no frame between.
    if (below(2)) harness_.runFrames(1);
    harness_.pointer().release(p.x, p.y);
    return "tap " + where(p);
}

std::string RandomPlayer::doubleTap(rt::Point p) {
    tap(p);
    harness_.advance(between(30, 200));
    tap(p);
    return "double tap " + where(p);
}

std::string RandomPlayer::hold(rt::Point p) {
    harness_.pointer().press(p.x, p.y);
    harness_.advance(between(600, 2500));
    harness_.pointer().release(p.x, p.y);
    return "long hold " + where(p);
}

// Pressed at one point, moved a frame at a time to another, lifted or cancelled there.
std::string RandomPlayer::drag(rt::Point from, rt::Point to, bool cancel) {
    harness_.pointer().press(from.x, from.y);
    harness_.runFrames(1);
    // One to twelve equal steps, the last landing exactly on the target: from x 100 to 400 in
    // three steps the pointer goes to 200, 300 and 400.
    int steps = 1 + below(12);
    for (int i = 1; i <= steps; ++i) {
        harness_.pointer().move(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
        harness_.runFrames(1 + below(2));
    }
    if (cancel)
        harness_.pointer().cancel();
    else
        harness_.pointer().release(to.x, to.y);
    return std::string(cancel ? "drag and cancel " : "drag ") + where(from) + " -> " + where(to);
}

// Pressed and dragged a little way, then a second finger comes down elsewhere and takes over; it
// lifts, and then the first one, which no longer counts.
std::string RandomPlayer::secondFinger(rt::Point from, rt::Point to, rt::Point second) {
    // The raw input is used here because both fingers need their own ids.
    auto& input = harness_.pointer().input();
    input.down(FIRST_FINGER, from);
    harness_.runFrames(1);
    int steps = 1 + below(6);
    for (int i = 1; i <= steps; ++i) {
        input.move(FIRST_FINGER, {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        harness_.runFrames(1);
    }
    input.down(SECOND_FINGER, second);
    harness_.runFrames(1 + below(3));
    // The first finger jumps back to its start while the second is down, and lifts last. Both ids
    // get their up, so the next gesture starts afresh.
    input.move(FIRST_FINGER, from);
    input.up(SECOND_FINGER, second);
    harness_.runFrames(1);
    input.up(FIRST_FINGER, from);
    return "drag " + where(from) + " -> " + where(to) + ", second finger on " + where(second);
}

std::string RandomPlayer::hover(rt::Point to) {
    harness_.pointer().move(to.x, to.y);
    harness_.runFrames(1);
    return "move " + where(to);
}

std::string RandomPlayer::wait() {
    double ms = below(4) ? between(50, 800) : between(800, 4000);
    harness_.advance(ms);
    return "wait " + std::to_string(static_cast<int>(ms)) + " ms";
}

// Aims at the centre of the object's box. True means only that the tap was made, not that the
// object took it. The tap draws from the generator too, so a call between steps changes the
// gestures after it.
bool RandomPlayer::tapOn(const std::string& name) {
    auto found = findShown(stage_, name);
    if (!found) return false;
    rt::Rectangle r = found->getBounds(nullptr);
    tap({r.x + r.width / 2, r.y + r.height / 2});
    return true;
}

rt::Point RandomPlayer::somewhere() {
    // Half the points fall on something shown, 12 in 100 on a favourite, 10 at the edges and 28
    // anywhere. With no favourites, a roll such as 55 falls through to the edge branch, which then
    // gets 22.
    int roll = below(100);
    if (roll < 50) return onSomethingShown();
    if (roll < 62 && !favourites_.empty()) return at(favourites_[below(static_cast<int>(favourites_.size()))]);
    double w = stage_.stageWidth(), h = stage_.stageHeight();
    if (roll < 72) {
        // On an edge, or a hair inside it.
        double x = below(2) ? between(0, w) : (below(2) ? between(0, 2) : w - between(0.01, 2));
        double y = below(2) ? (below(2) ? between(0, 2) : h - between(0.01, 2)) : between(0, h);
        return {x, y};
    }
    return {between(0, w), between(0, h)};
}

rt::Point RandomPlayer::onSomethingShown() {
    auto areas = pressableAreas(stage_);
    // Must come before the draw below, which needs at least one area to choose from.
    if (areas.empty()) return {between(0, stage_.stageWidth()), between(0, stage_.stageHeight())};
    return insideOf(areas[below(static_cast<int>(areas.size()))]);
}

rt::Point RandomPlayer::at(const std::string& name) {
    auto found = findShown(stage_, name);
    if (!found) return onSomethingShown();
    return insideOf(found->getBounds(nullptr));
}

rt::Point RandomPlayer::insideOf(const rt::Rectangle& r) {
    // Keeps to the middle four fifths of the box: at x 100 and 50 wide, between 105 and 145. The
    // clamp then brings points of boxes that reach off the stage back onto it.
    double x = std::clamp(r.x + between(0.1, 0.9) * r.width, 0.0, stage_.stageWidth() - 0.01);
    double y = std::clamp(r.y + between(0.1, 0.9) * r.height, 0.0, stage_.stageHeight() - 0.01);
    return {x, y};
}

}  // namespace randomplay
