#pragma once
// The cat care level's file on the phone of the level scene, with the player's moves: cleaning
// the cat with both tool groups, and doing each room spot's panel.
#include <cmath>
#include <memory>
#include <string>

#include "runtime/display/MovieClip.h"
#include "tests/levels/support/LevelScene.h"

namespace cattest {

// Long enough for any dirt clip of the level to play to its end.
constexpr double CLEAN_MS = 1200;
// The popup's growth.
constexpr double OPEN_MS = 700;
// The wait after the cat is clean and the tray's slide out.
constexpr double ROOM_MS = 2500 + 500 + 100;

class CatScene : public leveltest::LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        load("QK_001");
    }

    // The open panel's popup: the topmost object on the stage holding a close button.
    std::shared_ptr<rt::DisplayObject> popup() const {
        const auto& children = stage->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (*it != holder && findUnder(*it, "close")) return *it;
        return nullptr;
    }
    // A part of the open panel, or else of the level.
    std::shared_ptr<rt::DisplayObject> part(const std::string& name) const {
        auto open = popup();
        auto found = open ? findUnder(open, name) : nullptr;
        return found ? found : find(name);
    }

    // Drags the tool onto the dirt and lets the dirt finish.
    void clean(const std::string& tool, const std::string& dirt) {
        drag(part(tool), part(dirt));
        wait(CLEAN_MS);
    }

    void cleanFirstGroup() {
        clean("tool_1$$0$$1", "dirty_1_1");
        clean("tool_1$$0$$1", "dirty_1_2$1");
        clean("tool_2", "dirty_2_1");
        clean("tool_2", "dirty_2_2");
        clean("tool_3", "dirty_3_1");
    }
    // After the first group: the tray's change takes two slides of 0.5 s.
    void cleanSecondGroup() {
        wait(1100);
        clean("tool_4", "dirty_4_1");
        clean("tool_5", "dirty_5_1");
        clean("tool_5", "dirty_5_2");
        clean("tool_6", "dirty_6_1$1");
    }
    void cleanCat() {
        cleanFirstGroup();
        cleanSecondGroup();
        wait(ROOM_MS);
    }

    void openSpot(int n) {
        tap("cw_" + std::to_string(n));
        wait(OPEN_MS);
    }
    void tapPart(const std::string& name) { tap(part(name)); }

    // Each panel's task, from its opening to its "complete".
    void doBed() {
        clean("tool_1", "dirty_1_1");
        clean("tool_2", "dirty_2_1");
        clean("tool_3", "dirty_3_1");
        clean("tool_4", "dirty_4_1");
        clean("tool_5", "dirty_5_1");
        clean("tool_6", "dirty_6_1");
        clean("tool_7", "dirty_7_1");
        clean("tool_8", "dirty_8_1");
    }
    void openTank() {
        tapPart("dirtys");
        wait(600);  // to frame 32
    }
    void doTank() {
        openTank();
        clean("tool_1$1$1", "dirty_1_1$1");
        clean("tool_2", "dirty_2_1$1");
        wait(600);  // the tank's happy part
        clean("tool_3$1$1", "dirty_3_1$1");
    }
    void doDesk() {
        clean("tool_1", "dirty_1_1");
        clean("tool_1", "dirty_1_2");
        clean("tool_2", "dirty_2_1");
        clean("tool_3", "dirty_3_1");
    }

    // Where the room's hint points for spot n.
    std::shared_ptr<rt::DisplayObject> spotTip(int n) const {
        return findAs<rt::DisplayObjectContainer>("cw_" + std::to_string(n))->getChildByName("tip");
    }
    std::shared_ptr<rt::MovieClip> clip(const std::string& name) const {
        return std::dynamic_pointer_cast<rt::MovieClip>(part(name));
    }
    // The tip picture shown on the centre of the target, not fading (a tip stands on the stage
    // itself), or none.
    std::shared_ptr<rt::DisplayObject> tipOver(const rt::DisplayObject& target) const {
        rt::Point c = centreOf(target);
        for (const auto& child : stage->children()) {
            // The tip takes the centre without the outlines' width.
            bool placed = std::abs(child->x() - c.x) < 2 && std::abs(child->y() - c.y) < 2;
            if (child != holder && placed && child->alpha() > 0.65) return child;
        }
        return nullptr;
    }
};

}  // namespace cattest
