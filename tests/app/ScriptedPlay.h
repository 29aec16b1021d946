#pragma once
// The real levels played as their scripts play them, inside the real game: entered from the level
// select, played with a finger as a child would (toys into their slots, each tool onto the spots
// of its number, in turn, the baby's steps and stations one after the other), up to the well-done
// popup, then home. The screens met on the way can be left in the build's output as
// played_<file>_<moment>.png.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "src/data/IO.h"
#include "src/game/LevelModule.h"
#include "src/game/t/WellDoneBase.h"
#include "src/levelkit/CameraScreen.h"
#include "src/modules/cure/CureName.h"
#include "src/modules/ad/AppStoreButton.h"
#include "src/property/PropertyManager.h"
#include "tests/app/GameRun.h"

namespace gametest {

using Objects = std::vector<std::shared_ptr<rt::DisplayObject>>;
using Accept = std::function<bool(const rt::DisplayObject&)>;

inline void collect(const std::shared_ptr<rt::DisplayObject>& root, const Accept& accept, Objects& out) {
    if (!root) return;
    if (accept(*root)) out.push_back(root);
    if (auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(root))
        for (int i = 0; i < container->numChildren(); ++i) collect(container->getChildAt(i), accept, out);
}

inline bool shown(const rt::DisplayObject& object) {
    for (const rt::DisplayObject* o = &object; o; o = o->parent().get())
        if (!o->visible()) return false;
    return true;
}

inline bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

inline bool notDone(const rt::DisplayObject& object) {
    auto clip = dynamic_cast<const rt::MovieClip*>(&object);
    return clip && clip->currentFrame() < clip->totalFrames();
}

// The steps of a juice bar serving, from the fruit to the glass at the mouth.
constexpr int SERVING_STEPS = 6;

class ScriptedPlay : public GameRun {
protected:
    // Off for runs that play a script many times over, in parallel with others.
    bool takePictures = true;

    // Opens every level before `number`, starts the game and enters that level.
    void enter(const std::string& file, int number) {
        placeContent(file, file);
        start();
        for (int n = 1; n < number; ++n) kit::IO::writeData("level" + std::to_string(n) + "_completed", true);
        harness.advance(1500);
        tap("start_mc");
        tap("level_" + std::to_string(number), 2000);
        ASSERT_NE(game->currentLevel(), nullptr);
        ASSERT_NE(level(), nullptr) << file << " did not load";
        picture(file, "entered");
    }

    std::shared_ptr<rt::DisplayObject> level() const {
        return game->currentLevel() ? game->currentLevel()->content() : nullptr;
    }
    Objects under(const Accept& accept) const {
        Objects found;
        collect(level(), accept, found);
        return found;
    }
    std::shared_ptr<rt::DisplayObject> named(const std::string& name) const {
        auto found = under([&](const rt::DisplayObject& o) { return o.name() == name; });
        if (found.empty()) throw std::invalid_argument("no '" + name + "' under the level");
        return found.front();
    }

    rt::Point centreOf(const rt::DisplayObject& object) const {
        rt::Rectangle r = object.getBounds(stage.get());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // A finger pressed on one object, moved over a few frames onto the other and lifted there.
    void drag(const rt::DisplayObject& from, const rt::DisplayObject& onto) {
        rt::Point a = centreOf(from), b = centreOf(onto);
        harness.pointer().press(a.x, a.y);
        harness.runFrames(1);
        for (int i = 1; i <= 10; ++i) {
            harness.pointer().move(a.x + (b.x - a.x) * i / 10, a.y + (b.y - a.y) * i / 10);
            harness.runFrames(1);
        }
        harness.pointer().release(b.x, b.y);
    }

    bool popupUp() const { return kit::PropertyManager::getProperty(kit::WellDoneBase::PROPERTY_ID) != nullptr; }
    // Plays rounds until the well-done popup is up; a round that moves nothing fails the test.
    void playUntilWellDone(const std::function<int()>& round, int rounds) {
        for (int i = 0; i < rounds && !popupUp(); ++i) ASSERT_GT(round(), 0) << "round " << i << " found nothing to do";
        ASSERT_TRUE(popupUp()) << "the level did not end in " << rounds << " rounds";
    }

    // The toys of the tray shown, each dragged onto its slot; then the tray leaves and the next comes.
    int sortTray() {
        auto toys = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(named("HomeBtn")->parent());
        auto tray = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(named("board")->parent());
        int moved = 0;
        for (const auto& child : tray->children()) {
            if (!std::dynamic_pointer_cast<rt::MovieClip>(child)) continue;
            drag(*toys->getChildByName(child->name()), *child);
            ++moved;
        }
        harness.advance(700 + 350 + 2600);
        return moved;
    }

    // Tools 1 to 6 shown (by their key: "tool_1$$0$$1" is tool 1), in turn, each onto every spot of
    // its number not yet clean; with `untilWellDone`, the round stops within 50 ms of the well-done
    // popup coming up.
    int careRound(bool untilWellDone = false) {
        int moved = 0;
        for (int n = 1; n <= 6; ++n) {
            std::string tool = "tool_" + std::to_string(n), spot = "dirty_" + std::to_string(n) + "_";
            auto tools = under([&](const rt::DisplayObject& o) { return kit::CureName::key(o.name()) == tool && shown(o); });
            if (tools.empty()) continue;
            for (const auto& s : under([&](const rt::DisplayObject& o) {
                     return startsWith(o.name(), spot) && shown(o) && notDone(o);
                 })) {
                drag(*tools.front(), *s);
                ++moved;
                if (settle(1000, untilWellDone)) return moved;
            }
        }
        harness.advance(3000);
        return moved;
    }

    // Lets `ms` pass, in steps of 50 ms when `untilWellDone`; true as soon as the popup is up then.
    bool settle(double ms, bool untilWellDone) {
        if (!untilWellDone) {
            harness.advance(ms);
            return false;
        }
        for (double t = 0; t < ms; t += 50) {
            harness.advance(50);
            if (popupUp()) return true;
        }
        return false;
    }

    // `moves` finger moves about the middle of the object, a frame apart.
    void rub(const std::string& name, int moves) {
        rt::Point p = harness.pointer().centreOf(name);
        for (int i = 0; i < moves; ++i) {
            harness.pointer().move(p.x + (i % 2 ? 4 : -4), p.y);
            harness.runFrames(1);
        }
    }
    int totalFrames(const std::string& name) const {
        return std::dynamic_pointer_cast<rt::MovieClip>(named(name))->totalFrames();
    }
    // Pressed on one object, moved onto the other in one frame and lifted there: enough for what
    // stays on the finger until it touches its target.
    void carry(const std::string& name, const std::string& onto) {
        harness.pointer().pressOn(name);
        harness.pointer().moveTo(onto);
        harness.runFrames(1);
        harness.pointer().releaseOn(onto);
    }

    // The six chained steps, up to the baby waiting for its press.
    void chainedSteps() {
        tap("Btn_0", 0);
        for (int k = 0; k < 4; ++k) tap("point_" + std::to_string(k), 300);
        tap("Btn_4", 0);
        rub("tip_mc", totalFrames("progressBar"));
        tap("Btn_5", 0);
        harness.pointer().moveTo("Xpoint");
        harness.runFrames(1);
        tap("Btn_1", 0);
        rub("Tummy", totalFrames("showChild"));
        tap("Btn_2", 0);
        harness.pointer().moveTo("Tummy");
        harness.advance(700);
        picture("QK_004", "fed");
        tap("Btn_3", 0);
        harness.pointer().moveTo("ChildMc");
        harness.advance(500);
        picture("QK_004", "calm");
    }
    // The baby to both stations and the first two cards onto the record; the third card rests.
    void stationsToTheThirdCard() {
        carry("ChildMc", "PzPoint");
        harness.advance(1200);
        picture("QK_005", "first_card");
        carry("Btn_0", "linkMc");
        carry("ChildMc", "Pz_1Point");
        carry("juanMc", "Pz_1Point");
        harness.advance(600);
        picture("QK_005", "first_marker");
        tap("Pointer_0", 1200);
        carry("Btn_1", "linkMc");
        tap("Pointer_xx", 1200);
        picture("QK_005", "third_card");
    }

    // The object of that name in the topmost popup over the game (a care panel), or else the level's.
    std::shared_ptr<rt::DisplayObject> part(const std::string& name) const {
        if (auto found = inPopups(name)) return found;
        return named(name);
    }
    std::shared_ptr<rt::DisplayObject> inPopups(const std::string& name) const {
        const auto& children = stage->children();
        for (auto it = children.rbegin(); it != children.rend() && *it != game; ++it) {
            Objects found;
            collect(*it, [&](const rt::DisplayObject& o) { return o.name() == name; }, found);
            if (!found.empty()) return found.front();
        }
        return nullptr;
    }
    void tapPart(const std::string& name, double thenMs) {
        rt::Point at = centreOf(*part(name));
        harness.pointer().click(at.x, at.y);
        harness.advance(thenMs);
    }
    // The tool onto the dirt, and the dirt's animation let finish.
    void clean(const std::string& tool, const std::string& dirt) {
        drag(*part(tool), *part(dirt));
        harness.advance(1200);
    }
    using Cleanings = std::vector<std::pair<std::string, std::string>>;
    void clean(const Cleanings& cleanings) {
        for (const auto& [tool, dirt] : cleanings) clean(tool, dirt);
    }

    // The cat with both tool groups, then the bed, the tank and the desk of the room, each in its
    // panel; the desk's close ends the level.
    void catAndRoom() {
        cleanTheCat();
        picture("QK_001", "room");
        for (int spot = 1; spot <= 3; ++spot) roomSpot(spot);
    }
    // Both tool groups of the tray on the cat, up to the room coming alive.
    void cleanTheCat() {
        clean({{"tool_1$$0$$1", "dirty_1_1"}, {"tool_1$$0$$1", "dirty_1_2$1"}, {"tool_2", "dirty_2_1"},
               {"tool_2", "dirty_2_2"}, {"tool_3", "dirty_3_1"}});
        harness.advance(1100);
        clean({{"tool_4", "dirty_4_1"}, {"tool_5", "dirty_5_1"}, {"tool_5", "dirty_5_2"}, {"tool_6", "dirty_6_1$1"}});
        harness.advance(3100);
    }
    // The cat level from wherever it stands: a panel left open is closed (its spot stays to do),
    // what dirt is left on the cat is cleaned, and every spot not done yet is opened and played.
    void catAndRoomFromAnyState() {
        if (inPopups("close")) tapPart("close", 1000);
        for (int round = 0; round < 6 && trayUp(); ++round) careRound();
        ASSERT_FALSE(trayUp()) << "the cat cannot be cleaned";
        for (int spot = 1; spot <= 3; ++spot)
            if (!spotDone(spot)) roomSpot(spot);
        harness.advance(1500);
    }
    bool trayUp() const { return !under([](const rt::DisplayObject& o) { return o.name() == "tools1"; }).empty(); }
    bool spotDone(int spot) const {
        return std::dynamic_pointer_cast<rt::MovieClip>(named("cw_" + std::to_string(spot)))->currentFrame() == 2;
    }
    // The spot's panel opened and played to its end: the bed's tools in their three groups, the
    // tank tapped and cared for, the desk cleaned and closed at once.
    void roomSpot(int spot) {
        tapPart("cw_" + std::to_string(spot), 700);
        if (spot == 1) {
            for (int n = 1; n <= 8; ++n) clean("tool_" + std::to_string(n), "dirty_" + std::to_string(n) + "_1");
            harness.advance(2400);
        } else if (spot == 2) {
            tapPart("dirtys", 600);
            clean({{"tool_1$1$1", "dirty_1_1$1"}, {"tool_2", "dirty_2_1$1"}});
            harness.advance(600);
            clean("tool_3$1$1", "dirty_3_1$1");
            harness.advance(2400);
        } else {
            clean({{"tool_1", "dirty_1_1"}, {"tool_1", "dirty_1_2"}, {"tool_2", "dirty_2_1"}, {"tool_3", "dirty_3_1"}});
            tapPart("close", 1500);
        }
    }

    // Taps that dress the figure of each dress-up level from whatever tab it shows: a tab before the
    // items it lists.
    static inline const std::vector<std::string> TABS_DRESSING = {"btn_1", "t8", "btn_3", "s5"};
    static inline const std::vector<std::string> GRID_DRESSING = {"c4", "a1", "b5", "d3"};

    // Items put on with a tap each, then a photo taken and its screen closed: a dress-up level's end.
    void dressAndPhotograph(const std::string& file, const std::vector<std::string>& taps) {
        for (const auto& name : taps) tapPart(name, 1000);
        picture(file, "dressed");
        tapPart("SavaBtn", 400);
        closePhotoScreen(file);
    }
    // The same from wherever the level stands: a photo screen left open is only closed.
    void dressAndPhotographFromAnyState(const std::string& file, const std::vector<std::string>& taps) {
        if (photoTaken())
            closePhotoScreen(file);
        else
            dressAndPhotograph(file, taps);
    }
    // The photo button takes no press once it has taken its photo.
    bool photoTaken() const { return !std::dynamic_pointer_cast<rt::InteractiveObject>(named("SavaBtn"))->mouseEnabled(); }
    // The photo screen stands on top of the level, its close button second in it.
    void closePhotoScreen(const std::string& file) {
        ASSERT_TRUE(photoTaken()) << "no photo was taken";
        auto root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(level());
        auto screen = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(root->getChildAt(root->numChildren() - 1));
        ASSERT_NE(screen, nullptr);
        picture(file, "photo");
        rt::Point close = centreOf(*screen->getChildAt(1));
        harness.pointer().click(close.x, close.y);
        harness.advance(1500);
    }

    // Whether a photo screen stands on top of the level, over its Home.
    bool photoScreenUp() const {
        auto root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(level());
        return root && root->numChildren() > 0 &&
               std::dynamic_pointer_cast<kit::CameraScreen>(root->getChildAt(root->numChildren() - 1)) != nullptr;
    }
    // Back on the level select from wherever a level stands: by its popup's home, by its Home, or
    // first by closing what takes Home away: a care panel open over the room, or the photo screen
    // (closed into the level's end, then the popup's home).
    void leaveForTheLevelSelect() {
        for (int i = 0; i < 6 && game->currentLevel(); ++i) {
            if (popupUp())
                tapOnPopup("home_mc");
            else if (inPopups("close"))
                tapPart("close", 0);
            else if (photoScreenUp())
                closePhotoScreen("left");
            else if (level() && !under([](const rt::DisplayObject& o) { return o.name() == "HomeBtn"; }).empty())
                tapPart("HomeBtn", 0);
            harness.advance(2000);
        }
    }

    // The juice bar's order, as its bubble shows it.
    int orderedFruit() const {
        auto order = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(named("burden"));
        return std::dynamic_pointer_cast<rt::MovieClip>(order->getChildByName("fruit"))->currentFrame();
    }
    bool orderWantsIce() const {
        return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(named("burden"))->getChildByName("withIce")->visible();
    }
    // The customer in the chair, none while one walks.
    std::shared_ptr<rt::DisplayObjectContainer> seatedCustomer() const {
        double chair = named("Chair")->x();
        auto seated = under([&](const rt::DisplayObject& o) {
            return startsWith(o.name(), "Assets_actor_") && std::abs(o.x() - chair) < 0.5;
        });
        return seated.empty() ? nullptr : std::dynamic_pointer_cast<rt::DisplayObjectContainer>(seated.front());
    }
    // The serving bowl's glass, which the player drags.
    std::shared_ptr<rt::DisplayObject> glass() const { return named("dessUp")->parent(); }

    // Whether a customer sits with the order shown: the bubble is up from the seating to the drink.
    bool orderShown() const {
        auto customer = seatedCustomer();
        return customer && named("burden")->parent()->parent()->alpha() >= 1;
    }
    // The steps of a serving, each waited out: the fruit into the juicer, the milk, the switch,
    // the jug over the glass, the ice (when the order wants it) and the glass to the mouth.
    void servingStep(int step) {
        if (step == 0) drag(*named("tool_" + std::to_string(orderedFruit())), *named("hite_area"));
        if (step == 1) drag(*named("Assets_milk"), *named("hite_area"));
        if (step == 2) tapPart("off", 1600);
        if (step == 3) drag(*named("pot"), *glass());
        if (step == 4 && orderWantsIce()) drag(*named("Assets_Icebowll"), *glass());
        if (step == 5) {
            auto customer = seatedCustomer();
            ASSERT_NE(customer, nullptr) << "the customer left before the drink";
            drag(*glass(), *customer->getChildByName("mouse"));
        }
        harness.advance(2000);
    }
    // One juice made and served from wherever the serving stands: the bar refuses a step already
    // done, so each is tried in turn. Gives the servings that came to their end meanwhile: the
    // customer has drunk and the serving bowl is back ("eat_end").
    int serveFromAnyStep() {
        for (int i = 0; i < 100 && !orderShown(); ++i) harness.advance(100);
        if (!orderShown()) {
            ADD_FAILURE() << "no customer sits down with an order";
            return 0;
        }
        int ended = 0;
        auto bowl = glass()->parent();
        auto heard = bowl->addEventListener("eat_end", [&ended](rt::Event&) { ++ended; });
        for (int step = 0; step < SERVING_STEPS; ++step) servingStep(step);
        bowl->removeEventListener("eat_end", heard);
        return ended;
    }

    void picture(const std::string& file, const std::string& moment) {
        if (!takePictures) return;
        harness.capture(std::string(TEST_OUT_DIR) + "/played_" + file + "_" + moment + ".png");
    }

    // Taps a button of the well-done popup (the screens under it have buttons of the same names).
    void tapOnPopup(const std::string& button) {
        auto popup = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
            kit::PropertyManager::getProperty(kit::WellDoneBase::PROPERTY_ID)->ui());
        auto art = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(popup->getChildAt(0));
        rt::Point at = centreOf(*art->getChildByName(button));
        harness.pointer().click(at.x, at.y);
        harness.advance(2000);
    }

    // The popup's home leads back to the level select, and the level's file goes.
    void leaveByHome(const std::string& file, int number) {
        picture(file, "well_done");
        EXPECT_TRUE(kit::IO::readData("level" + std::to_string(number) + "_completed").asBool());
        tapOnPopup("home_mc");
        EXPECT_EQ(game->currentLevel(), nullptr);
        EXPECT_EQ(game->uiStack()->length(), 2) << "back on the level select";
    }
};

}  // namespace gametest
