#include "tests/app/play/PressableControls.h"


#include "runtime/core/Scheduler.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/tween/Tween.h"
#include "src/game/uistack/PushUIBySliding.h"
#include "src/levelkit/CameraScreen.h"
#include "tests/app/play/RandomPlayer.h"
#include "tests/support/ControlCoverage.h"

namespace randomplay {

namespace {

// A popup's dim layer: it takes every press on the stage that misses what lies above it.
bool coversTheStage(const rt::Stage& stage, const rt::DisplayObject& o) {
    auto* interactive = dynamic_cast<const rt::InteractiveObject*>(&o);
    if (!interactive || !interactive->mouseEnabled()) return false;
    rt::Rectangle r = o.getBounds(nullptr);
    return r.x <= 0 && r.y <= 0 && r.x + r.width >= stage.stageWidth() && r.y + r.height >= stage.stageHeight();
}

std::shared_ptr<rt::DisplayObject> photoScreenIn(const std::shared_ptr<rt::DisplayObject>& o) {
    if (!o->visible()) return nullptr;
    if (isPhotoScreen(*o)) return o;
    if (auto c = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(o))
        for (const auto& child : c->children())
            if (auto found = photoScreenIn(child)) return found;
    return nullptr;
}

// Walks the stage in drawing order, looking for something drawn after the control (over it) that
// may take the pointer where the control lies. The control's own parts are passed over: a press
// on them reaches it.
struct OverIt {
    const rt::DisplayObject* control;
    rt::Rectangle area;
    bool past = false;
    bool found = false;

    void visit(const rt::DisplayObject& o) {
        if (found || !o.visible() || o.isMask()) return;
        if (&o == control) {
            past = true;
            return;
        }
        auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&o);
        auto* interactive = dynamic_cast<const rt::InteractiveObject*>(&o);
        if (past && (!interactive || interactive->mouseEnabled()) && o.getBounds(nullptr).intersects(area)) {
            found = true;
            return;
        }
        if (container && container->mouseChildren())
            for (const auto& child : container->children()) visit(*child);
    }
};

bool somethingLiesOver(const rt::Stage& stage, const rt::DisplayObject& control, const rt::Rectangle& area) {
    OverIt look{&control, area};
    for (const auto& child : stage.children()) look.visit(*child);
    return look.found;
}

}  // namespace

// Told by its class's name: each level content file carries its own copy of the class.
bool isPhotoScreen(const rt::DisplayObject& object) {
    return dynamic_cast<const kit::CameraScreen*>(&object) != nullptr;
}

void PressableControls::check(std::vector<std::string>& breaks) {
    auto roots = screenOnTop();
    if (roots.empty() || !due(roots)) return;
    ++checks_;
    std::map<const rt::DisplayObject*, Shortfall> seen;
    for (const auto& root : roots) checkControlsOf(root, seen, breaks);
    pending_ = std::move(seen);
}

// On the first still step of a screen on top, then on every CHECK_EVERY-th still step; and on
// every still step while a shortfall waits to be seen again.
bool PressableControls::due(const std::vector<std::shared_ptr<rt::DisplayObject>>& roots) {
    std::vector<const rt::DisplayObject*> now;
    for (const auto& root : roots) now.push_back(root.get());
    bool changed = now != lastRoots_;
    lastRoots_ = now;
    stillSteps_ = changed ? 0 : stillSteps_ + 1;
    return !pending_.empty() || stillSteps_ % CHECK_EVERY == 0;
}

std::vector<std::shared_ptr<rt::DisplayObject>> PressableControls::screenOnTop() const {
    std::vector<std::shared_ptr<rt::DisplayObject>> roots;
    const auto& children = stage_.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto& child = *it;
        if (child.get() == static_cast<rt::DisplayObject*>(&game_)) break;
        if (!shownOnStage(*child)) continue;
        if (rt::Tween::isTweening(child.get())) return {};
        if (coversTheStage(stage_, *child)) return roots;
        roots.push_back(child);
    }
    if (pageSlides()) return {};
    auto top = topPageOrPhotoScreen();
    if (!top || rt::Tween::isTweening(top.get())) return {};
    roots.push_back(top);
    return roots;
}

bool PressableControls::pageSlides() const {
    auto stack = game_.uiStack();
    auto root = stack ? stack->root() : nullptr;
    if (!root) return false;
    for (const auto& child : root->children())
        if (auto page = std::dynamic_pointer_cast<kit::PushUIBySliding>(child); page && page->sliding()) return true;
    return false;
}

std::shared_ptr<rt::DisplayObject> PressableControls::topPageOrPhotoScreen() const {
    auto stack = game_.uiStack();
    std::shared_ptr<rt::DisplayObject> page = stack ? stack->pageAt(stack->length() - 1) : nullptr;
    if (!page) return nullptr;
    auto photo = photoScreenIn(page);
    return photo ? photo : page;
}

// A control with something over it is measured on a coarse grid first, and only one that seems
// to fall short on the grid of the fixed tests. A shortfall is a fault once it is seen again, CONFIRM_MS or more later,
// with the control and whatever took its presses where they were: a toy gliding back to its shelf
// over another has moved on by then.
void PressableControls::checkControlsOf(const std::shared_ptr<rt::DisplayObject>& root,
                                        std::map<const rt::DisplayObject*, Shortfall>& seen,
                                        std::vector<std::string>& breaks) const {
    rt::Rectangle onStage{0, 0, stage_.stageWidth(), stage_.stageHeight()};
    double now = rt::Scheduler::instance().now();
    for (const auto& control : testsupport::controlsShown(root)) {
        rt::Rectangle area = control->getBounds(nullptr);
        if (!area.intersects(onStage)) continue;
        bool wholeOnStage =
            area.x >= 0 && area.y >= 0 && area.right() <= onStage.width && area.bottom() <= onStage.height;
        if (wholeOnStage && !somethingLiesOver(stage_, *control, area)) continue;
        if (passesACoarseLook(*control)) continue;
        auto coverage = testsupport::measureControl(stage_, *control);
        if (coverage.share() >= testsupport::LEAST_PRESSABLE_SHARE) continue;
        Shortfall found{now, placesOf(*control, coverage.takers)};
        auto before = pending_.find(control.get());
        if (before != pending_.end() && before->second.places == found.places) {
            if (now - before->second.since >= CONFIRM_MS) breaks.push_back("invariant 4: " + coverage.describe());
            found.since = before->second.since;
        }
        seen[control.get()] = found;
    }
}

std::vector<rt::Point> PressableControls::placesOf(const rt::DisplayObject& control,
                                                   const std::vector<std::shared_ptr<rt::DisplayObject>>& takers) {
    std::vector<rt::Point> places = {control.localToGlobal({0, 0})};
    for (const auto& t : takers) places.push_back(t->localToGlobal({0, 0}));
    return places;
}

bool PressableControls::passesACoarseLook(const rt::DisplayObject& control) const {
    auto seen = testsupport::measureControl(stage_, control, COARSE_SAMPLES_ACROSS);
    return seen.painted == 0 || seen.share() >= COARSE_LEAST_SHARE;
}

}  // namespace randomplay
