#pragma once
// The juice bar on the phone of LevelScene, with what a player sees and does: the order in the
// bubble, the customer in the chair, and the steps of one serving.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "runtime/display/MovieClip.h"
#include "src/layout/GameInfo.h"
#include "src/levelkit/PlayerGuide.h"
#include "tests/levels/support/LevelScene.h"

namespace juicetest {

class JuiceBarScene : public leveltest::LevelScene {
protected:
    // Loads the level and waits until the first customer has sat down and shown the order.
    void open() {
        load("QK_012", "level9");
        wait(SEATING_MS);
    }

    std::shared_ptr<rt::DisplayObjectContainer> menuPart(const std::string& name) const {
        return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(find(name));
    }
    std::shared_ptr<rt::MovieClip> clipIn(const std::string& parent, const std::string& name) const {
        return std::dynamic_pointer_cast<rt::MovieClip>(menuPart(parent)->getChildByName(name));
    }
    // The order as the bubble shows it.
    int orderedFruit() const { return clipIn("burden", "fruit")->currentFrame(); }
    bool orderWantsIce() const { return menuPart("burden")->getChildByName("withIce")->visible(); }
    std::shared_ptr<rt::DisplayObject> bubble() const { return find("burden")->parent()->parent(); }
    int tick(int k) const { return findAs<rt::MovieClip>("sure_" + std::to_string(k))->currentFrame(); }

    // The customer in the chair (none while one walks).
    std::shared_ptr<rt::DisplayObjectContainer> customer() const {
        auto chair = find("Chair");
        auto seated = findWhere([&](const rt::DisplayObject& o) {
            return o.name().rfind("Assets_actor_", 0) == 0 && std::abs(o.x() - chair->x()) < 0.5;
        });
        return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(seated);
    }
    std::shared_ptr<rt::DisplayObject> mouth() const { return customer()->getChildByName("mouse"); }
    std::string face() const {
        return std::dynamic_pointer_cast<rt::MovieClip>(customer()->getChildByName("child"))->currentLabel();
    }

    // The serving bowl's glass, which the player drags, and the machine holding it.
    std::shared_ptr<rt::DisplayObject> glass() const { return find("dessUp")->parent(); }
    std::shared_ptr<rt::DisplayObject> servingBowl() const { return glass()->parent(); }
    std::shared_ptr<rt::DisplayObject> trayFruit(int n) const { return find("tool_" + std::to_string(n)); }

    // The steps of a serving, each waited out.
    void deliverFruit() {
        drag(trayFruit(orderedFruit()), find("hite_area"));
        wait(DELIVERY_MS);
    }
    void pourMilk() {
        drag("Assets_milk", "hite_area");
        wait(MILK_MS);
    }
    void runJuicer() {
        tap("off");
        wait(JUICING_MS);
    }
    void pourJuice() {
        drag(find("pot"), glass());
        wait(POUR_MS);
    }
    void addIce() {
        drag(find("Assets_Icebowll"), glass());
        wait(ICE_MS);
    }
    // The drink made and brought to the mouth: the customer starts to drink.
    void makeAndBringDrink() {
        deliverFruit();
        pourMilk();
        runJuicer();
        pourJuice();
        if (orderWantsIce()) addIce();
        drag(glass(), mouth());
    }
    // One whole serving, from a seated customer to the next one seated.
    void serveOne() {
        makeAndBringDrink();
        wait(DRINK_MS + LEAVE_AND_COME_MS);
    }

    // Serves customers until one orders with (or without) ice; false if none did in many.
    bool seatOrderWithIce(bool ice) {
        for (int i = 0; i < 12; ++i) {
            if (orderWantsIce() == ice) return true;
            serveOne();
        }
        return false;
    }

    // Presses on an object, moves in steps to a stage point and releases there.
    void dragToPoint(const std::shared_ptr<rt::DisplayObject>& from, rt::Point to, int steps = 10) {
        rt::Point a = centreOf(*from);
        pointer().press(a.x, a.y);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            pointer().move(a.x + (to.x - a.x) * i / steps, a.y + (to.y - a.y) * i / steps);
            frames(1);
        }
        pointer().release(to.x, to.y);
    }
    // Where nothing takes a drop, on paths that cross nothing either: the front of the counter,
    // and for the ice bowl the customer's shirt.
    static constexpr rt::Point NOWHERE{200, 355};
    static constexpr rt::Point NOWHERE_RIGHT{490, 215};

    static rt::Point at(const rt::DisplayObject& o) { return {o.x(), o.y()}; }
    static rt::Point stagePoint(const rt::DisplayObject& o) { return o.localToGlobal({0, 0}); }

    // Whether a tip picture stands over the middle of the object, not fading. Tips stand on the
    // stage beside the level's holder.
    bool tipOver(const rt::DisplayObject& target) const {
        rt::Point middle = centreOf(target);
        for (const auto& child : stage->children()) {
            // A tip picture is shown at its own opacity (0.7 for the circle) and fades out when it goes.
            if (child == holder || child->alpha() < 0.65) continue;
            if (std::abs(child->x() - middle.x) < 0.5 && std::abs(child->y() - middle.y) < 0.5) return true;
        }
        return false;
    }
    // The hand of the guide shown in `container` (the level, or the serving bowl), or none: a
    // picture of 30 points, narrowed to its proportions on the stretched stage, alone in its guide.
    static std::shared_ptr<rt::DisplayObject> guideHand(const rt::DisplayObjectContainer& container) {
        double side = kit::PlayerGuide::HAND_POINTS * kit::GameInfo::dpiScaleFactor() / 2;
        for (const auto& child : container.children()) {
            auto guide = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child);
            if (!guide || guide->numChildren() != 1) continue;
            auto hand = guide->getChildAt(0);
            if (std::abs(std::max(hand->width(), hand->height()) - side) < 1e-9) return hand;
        }
        return nullptr;
    }
    // Runs frames until a guide shows in the level, for at most `ms`; its hand, or none.
    std::shared_ptr<rt::DisplayObject> waitForGuide(double ms) {
        auto root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(level());
        for (double waited = 0; waited <= ms; waited += 1000 / 60.0) {
            if (auto hand = guideHand(*root)) return hand;
            frames(1);
        }
        return nullptr;
    }
    int coverFrame() const { return findAs<rt::MovieClip>("cover")->currentFrame(); }

    static constexpr const char* CLICK = "WJ004_sound_clickTool_fx";
    static constexpr const char* FLASH = "WJ004_sound_flash_fx";
    static constexpr const char* MACHINE = "WJ004_panel3sound_Stir_fx";
    static constexpr const char* POUR = "WJ004_panel3sound_juiced_fx";
    static constexpr const char* DRINK_EAT = "WJ004_sound_drink_eat";

    // Walk in and bubble (0.7 s + 0.7 s).
    static constexpr double SEATING_MS = 1500;
    static constexpr double DELIVERY_MS = 1600;
    static constexpr double MILK_MS = 2000;
    // 2000 ms of juicing, the lid opening, the serving bowl sliding in.
    static constexpr double JUICING_MS = 3600;
    static constexpr double POUR_MS = 2000;
    static constexpr double ICE_MS = 2000;
    static constexpr double DRINK_MS = 2000;
    static constexpr double LEAVE_AND_COME_MS = 3000;
};

}  // namespace juicetest
