/*
 * Keeps hint records by name and turns them into effects on the screen. showTip() turns away
 * silenced names, replaces a record of the same name and shows its picture now or from a timer;
 * jumpTip() makes the target itself hop. Both lead to show(), which stores the record and, for a
 * positive showTime, schedules removeTip(). Removal erases the record before undoing the effect: a
 * picture fades and leaves its parent, a hopping target goes back to its resting height.
 */
#include "src/levelkit/TipManager.h"

#include <exception>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"
#include "src/data/IO.h"
#include "src/layout/LayoutUtils.h"

namespace kit {

namespace {

constexpr int HOPS = 10;
constexpr double HOP_PERIOD_S = 2.3;
constexpr double HOP_HEIGHT = 50;
constexpr double RISE_S = 0.3;
constexpr double FALL_S = 0.5;
constexpr double FADE_S = 0.5;
constexpr double FADE_GROWTH = 1.5;

// Bound to the domain of the level that first shows a tip: its unload drops every record and takes
// every picture it put up off the screen (the stage outlives the level, and a fading picture's
// tween is cancelled with the level), so nothing of the level is left showing or held in here.
struct Registry : rt::DomainBound {
    std::map<std::string, std::shared_ptr<TipData>> nameToTipMap;
    std::set<std::string> doNotShowAgainTipMap;
    // Lists only pictures that showPicture() added to the stage itself; one that already had a
    // parent is not tracked here.
    std::vector<std::weak_ptr<rt::DisplayObject>> shownPictures;

    void cancelForUnload() override {
        nameToTipMap.clear();
        doNotShowAgainTipMap.clear();
        takeDownPictures();
    }
    // The level has begun to leave: its tips must not stand over the screens sliding in.
    void freezeNow() override { takeDownPictures(); }
    void takeDownPictures() {
        for (const auto& weak : shownPictures)
            if (auto picture = weak.lock())
                if (auto parent = picture->parent()) parent->removeChild(picture);
        shownPictures.clear();
    }
};

Registry& registry() {
    static Registry instance;
    return instance;
}

std::shared_ptr<TipData> record(const std::string& name, const char* type, std::shared_ptr<rt::DisplayObject> target,
                                std::int32_t showTime) {
    auto data = std::make_shared<TipData>();
    data->name = name;
    data->type = type;
    data->target = std::move(target);
    data->showTime = showTime;
    return data;
}

}  // namespace

void TipManager::showTip(const std::string& name, std::shared_ptr<rt::DisplayObject> target,
                         std::shared_ptr<rt::DisplayObject> tip, std::int32_t showTime, bool doNotShowAgain,
                         std::int32_t delay) {
    if (refused(name)) return;
    // Takes the old hint away properly before its record is overwritten; otherwise its picture
    // would stay up with no record leading to it.
    if (registry().nameToTipMap.count(name)) removeTip(name);
    auto data = record(name, UI_TIP, std::move(target), showTime);
    data->tip = std::move(tip);
    if (delay == 0) {
        show(data);
    } else {
        // Weak, because the record owns this timer. A record removed during the wait is gone when
        // the timer fires, and nothing is shown.
        std::weak_ptr<TipData> owner = data;
        data->delayTimer = rt::setTimeout(
            [owner] {
                if (auto due = owner.lock()) show(due);
            },
            delay);
    }
    // A delayed record lives only through this entry; without it the record would die on return
    // and the timer would find nothing.
    registry().nameToTipMap[name] = data;
    if (doNotShowAgain) registry().doNotShowAgainTipMap.insert(name);
}

void TipManager::jumpTip(const std::string& name, std::shared_ptr<rt::DisplayObject> target, std::int32_t showTime,
                         bool doNotShowAgain) {
    show(record(name, JUMP_TIP, std::move(target), showTime));
    if (doNotShowAgain) registry().doNotShowAgainTipMap.insert(name);
}

bool TipManager::refused(const std::string& name) {
    // Only a stored boolean true silences the name; for "wash" the key is "TIP__wash".
    if (IO::readData(FLAG_PREFIX + name) == rt::Value(true)) return true;
    return registry().doNotShowAgainTipMap.count(name) > 0;
}

void TipManager::show(const std::shared_ptr<TipData>& data) {
    data->delayTimer.cancel();
    data->delayTimer = {};
    if (data->type == UI_TIP)
        showPicture(*data);
    else
        startHops(*data);
    registry().nameToTipMap[data->name] = data;
    // Zero or less keeps the hint until it is removed by a call. The time runs from the showing: a
    // delay of 500 and a showTime of 2000 end it 2500 ms after showTip().
    if (data->showTime > 0) {
        std::string name = data->name;
        rt::setTimeout([name] { removeTip(name); }, data->showTime);
    }
}

void TipManager::showPicture(TipData& data) {
    auto target = data.target.lock();
    auto targetParent = target ? target->parent() : nullptr;
    if (!targetParent || !data.tip) return;
    auto& tip = *data.tip;
    auto pictureParent = tip.parent();
    auto stage = target->stage();
    // A picture with no parent needs the target's stage to go on; with neither there is nowhere to
    // put it.
    if (!pictureParent && !stage) return;

    // Uses the middle of the bounds, as the target's origin may lie elsewhere: x = 100 and width =
    // 40 give 120. The point goes through global coordinates because picture and target may have
    // different parents.
    rt::Rectangle bounds = target->getRect(targetParent.get());
    rt::Point point = targetParent->localToGlobal({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    if (pictureParent) point = pictureParent->globalToLocal(point);
    if (auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(data.tip)) {
        container->setMouseEnabled(false);
        container->setMouseChildren(false);
    }
    tip.setWidth(tip.height());
    tip.setX(point.x);
    tip.setY(point.y);
    if (!pictureParent) {
        auto& shown = registry().shownPictures;
        // Drops pictures that are destroyed or off the screen, so the list doesn't grow with every
        // hint.
        std::erase_if(shown, [](const auto& weak) { return weak.expired() || !weak.lock()->parent(); });
        shown.push_back(data.tip);
        stage->addChild(data.tip);
        LayoutUtils::adjustSize(tip);
    }
}

void TipManager::startHops(TipData& data) {
    auto target = data.target.lock();
    if (!target) return;
    rt::Point rest{target->x(), target->y()};
    // Kept so that takeAway() can restore the height when it stops a hop halfway.
    data.data = rest;
    // Every hop is scheduled now, each waiting for its turn, so that none takes another's place.
    for (int i = 0; i < HOPS; ++i) {
        // Hop i starts at 2.3 * i seconds, rises for 0.3 and falls for 0.5, then rests for 1.5.
        // The tenth starts at 20.7 and ends at 21.5. Heights come from the saved rest, so hops
        // don't drift.
        double start = HOP_PERIOD_S * i;
        rt::Tween::to(target, RISE_S, {{"y", rest.y - HOP_HEIGHT}}, {.delay = start});
        rt::Tween::to(target, FALL_S, {{"y", rest.y}}, {.delay = start + RISE_S, .ease = rt::Ease::bounceOut});
    }
}

void TipManager::removeTip(const std::string& name, bool neverShowAgain) {
    auto& tips = registry().nameToTipMap;
    auto it = tips.find(name);
    // An unknown name ends here too, so neverShowAgain writes its flag only for a hint that is
    // registered.
    if (name.empty() || it == tips.end()) return;
    // This copy keeps the record alive past the erase, for takeAway().
    std::shared_ptr<TipData> data = it->second;
    data->delayTimer.cancel();
    data->delayTimer = {};
    tips.erase(it);
    // The hint is gone for the player whatever the store or the scene says now.
    try {
        if (neverShowAgain) IO::writeData(FLAG_PREFIX + name, true);
        takeAway(*data);
    } catch (const std::exception&) {
    }
}

void TipManager::removeAllTip() {
    // The names are copied first because removeTip() erases from the map, which would break a loop
    // running over it.
    std::vector<std::string> names;
    for (const auto& [name, data] : registry().nameToTipMap) names.push_back(name);
    for (const auto& name : names) removeTip(name);
}

void TipManager::takeAway(TipData& data) {
    if (data.type == UI_TIP) {
        if (data.tip && data.tip->parent()) fadeOut(data.tip);
        return;
    }
    auto target = data.target.lock();
    if (!target || !data.data) return;
    // Stops every tween of the target, including the hops still waiting their turn and tweens
    // started elsewhere.
    rt::Tween::killTweensOf(target.get());
    target->setY(data.data->y);
}

void TipManager::fadeOut(const std::shared_ptr<rt::DisplayObject>& tip) {
    std::weak_ptr<rt::DisplayObject> fading = tip;
    // Growth is relative to the present scale: 0.8 ends at 1.2.
    rt::Tween::to(tip, FADE_S,
                  {{"alpha", 0.0}, {"scaleX", tip->scaleX() * FADE_GROWTH}, {"scaleY", tip->scaleY() * FADE_GROWTH}},
                  {.onComplete = [fading] {
                      auto picture = fading.lock();
                      if (!picture) return;
                      if (auto parent = picture->parent()) parent->removeChild(picture);
                  }});
}

}  // namespace kit
