#pragma once
// A level's content file played as on a phone: a 512 x 375 design stage on a 1024 x 600 screen
// (stretched 2 across and 1.6 down, density factor 2), a fresh storage folder, a recording sound
// output and a recording host. load() brings the file onto the stage through its level holder,
// as the game does; the holder, and so the test, hears the level's "ge_" events.
//
//   class QK004Play : public leveltest::LevelScene {};
//   TEST_F(QK004Play, ...) {
//       load("QK_004");
//       drag("bottle", "baby");
//       wait(1500);
//       EXPECT_EQ(reported(), (std::vector<std::string>{"ge_levelComplete"}));
//   }
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/app/HeadlessHarness.h"
#include "runtime/content/ContentLoader.h"
#include "runtime/core/Chance.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "src/game/GameBackgroundSoundManager_internal.h"
#include "src/game/GameEvent.h"
#include "src/game/LevelModule.h"
#include "src/layout/GameInfo.h"
#include "src/layout/GameInfo_internal.h"
#include "src/modules/ad/AppStoreButton.h"
#include "src/property/PropertyManager.h"
#include "tests/runtime/media/SoundTestSupport.h"
#include "tests/src/api/RecordingHost.h"
#include "tests/support/AppStorage.h"

namespace leveltest {

constexpr int SCREEN_W = 1024;
constexpr int SCREEN_H = 600;

// The phone of the scene; a test may measure another one with useDevice().
inline kit::DeviceFacts phone(int width = SCREEN_W, int height = SCREEN_H, double dpi = 320) {
    kit::DeviceFacts facts;
    facts.osString = "Android 14";
    facts.dpi = dpi;
    facts.fullScreenWidth = width;
    facts.fullScreenHeight = height;
    return facts;
}

class LevelScene : public soundtest::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        kit::GameBackgroundSoundManager_internal::reset();
        testing_host::freshRun();
        // Each run of a test meets the same draws: the same customers, sounds and pauses.
        rt::seedChance(1);
        host.install();
        useDevice(phone());
    }

    void TearDown() override {
        unload();
        stage->removeChildren();
        kit::PropertyManager::dispose();
        kit::GameBackgroundSoundManager_internal::reset();
        kit::GameInfo_internal::reset();
        testing_host::freshRun();
        RecordingTest::TearDown();
    }

    // Measures the device afresh; call it before load().
    void useDevice(const kit::DeviceFacts& facts) {
        kit::GameInfo_internal::reset();
        kit::GameInfo::init(stage, 512, 375, false, facts);
    }
    // Leaves the device unmeasured, as when a level's file runs without the game.
    static void forgetDevice() { kit::GameInfo_internal::reset(); }

    // Loads swfs/<file> through a level holder on the stage and waits until its level is there.
    void load(const std::string& file, const std::string& moduleID = "level1") {
        holder = std::make_shared<kit::LevelModule>(moduleID, file);
        for (const char* type : {kit::GameEvent::LEVEL_QUIT, kit::GameEvent::LEVEL_COMPLETE})
            holder->addEventListener(type, [this](rt::Event& e) { events.push_back(e.type()); });
        loadedFile = file;
        stage->addChild(holder);
        wait(kit::LoaderModule::LOAD_DELAY_MS);
        wait(0);
        ASSERT_NE(level(), nullptr) << file << " did not load; host messages: " << host.names().size();
    }

    // Takes the level away and checks that its file's code is unmapped.
    void unload() {
        if (!holder) return;
        holder->dispose();
        stage->removeChild(holder);
        holder.reset();
        wait(0);
        clock.advanceFrames(1);
        EXPECT_FALSE(mapped(loadedFile)) << loadedFile << " is still mapped after its unload";
    }

    static bool mapped(const std::string& file) {
        std::string path = rt::ContentLoader::pathOf(std::string("swfs/") + file);
        void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (h) dlclose(h);
        return h != nullptr;
    }

    std::shared_ptr<kit::GameModuleBase> level() const { return holder ? holder->content() : nullptr; }
    // The "ge_" events that reached the holder, in order.
    const std::vector<std::string>& reported() const { return events; }

    // The first object of that instance name under the level, depth first, parents before
    // children. Fails the test (and throws) when there is none.
    std::shared_ptr<rt::DisplayObject> find(const std::string& name) const {
        auto found = search(level(), name);
        if (!found) throw std::invalid_argument("no object named '" + name + "' under the level");
        return found;
    }
    // The same under any object, or none: popups and tips stand on the stage beside the level.
    static std::shared_ptr<rt::DisplayObject> findUnder(const std::shared_ptr<rt::DisplayObject>& root,
                                                        const std::string& name) {
        return search(root, name);
    }
    template <class T>
    std::shared_ptr<T> findAs(const std::string& name) const {
        auto found = std::dynamic_pointer_cast<T>(find(name));
        if (!found) throw std::invalid_argument("'" + name + "' is not of the type asked for");
        return found;
    }
    // The first object under the level that `accept` takes.
    std::shared_ptr<rt::DisplayObject> findWhere(const std::function<bool(const rt::DisplayObject&)>& accept) const {
        return searchWhere(level(), accept);
    }

    // The level's child `index` is its app-wall button, under the origin of `reference`, half its
    // height above the bottom of the stage.
    void expectAppWallAt(int index, const std::string& reference) const {
        auto root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(level());
        auto appWall = std::dynamic_pointer_cast<kit::AppStoreButton>(root->getChildAt(index));
        ASSERT_NE(appWall, nullptr) << "the level's child " << index << " is no app-wall button";
        EXPECT_DOUBLE_EQ(appWall->x(), find(reference)->localToGlobal({0, 0}).x);
        EXPECT_DOUBLE_EQ(appWall->y(), 375 - appWall->height());
    }

    // The centre of an object's bounds on the stage.
    static rt::Point centreOf(const rt::DisplayObject& object) {
        rt::Rectangle r = object.getBounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void tap(const std::shared_ptr<rt::DisplayObject>& object) {
        rt::Point p = centreOf(*object);
        pointer().press(p.x, p.y);
        pointer().release(p.x, p.y);
    }
    void tap(const std::string& name) { tap(find(name)); }
    // Presses on `from`, moves in steps of a frame onto `onto` and releases there.
    void drag(const std::shared_ptr<rt::DisplayObject>& from, const std::shared_ptr<rt::DisplayObject>& onto,
              int steps = 10) {
        rt::Point a = centreOf(*from);
        pointer().press(a.x, a.y);
        clock.advanceFrames(1);
        rt::Point b = centreOf(*onto);
        for (int i = 1; i <= steps; ++i) {
            pointer().move(a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps);
            clock.advanceFrames(1);
        }
        pointer().release(b.x, b.y);
    }
    void drag(const std::string& from, const std::string& onto, int steps = 10) { drag(find(from), find(onto), steps); }

    void wait(double ms) { clock.advance(ms); }
    void frames(int n) { clock.advanceFrames(n); }

    // How often a sound of that name started.
    int plays(const std::string& sound) const {
        int n = 0;
        for (const auto& e : backend->log()) n += e.action == soundtest::Action::PLAY && e.sound == sound;
        return n;
    }
    // Writes the screen as it stands to build/.../out/<name>.png and gives the path.
    std::string render(const std::string& name) {
        std::string path = std::string(TEST_OUT_DIR) + "/" + name + ".png";
        harness.capture(path);
        return path;
    }

    rt::PointerDriver& pointer() { return harness.pointer(); }

    AppStorage storage{"level-scene"};
    std::shared_ptr<rt::Stage> stage = rt::Stage::create(512, 375);
    rt::HeadlessHarness harness{stage, SCREEN_W, SCREEN_H};
    testing_host::RecordingHost host;
    std::shared_ptr<kit::LevelModule> holder;
    std::string loadedFile;
    std::vector<std::string> events;

private:
    static std::shared_ptr<rt::DisplayObject> search(const std::shared_ptr<rt::DisplayObject>& root,
                                                     const std::string& name) {
        return searchWhere(root, [&](const rt::DisplayObject& o) { return o.name() == name; });
    }
    static std::shared_ptr<rt::DisplayObject> searchWhere(const std::shared_ptr<rt::DisplayObject>& root,
                                                          const std::function<bool(const rt::DisplayObject&)>& accept) {
        if (!root) return nullptr;
        if (accept(*root)) return root;
        auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(root);
        if (!container) return nullptr;
        for (int i = 0; i < container->numChildren(); ++i)
            if (auto found = searchWhere(container->getChildAt(i), accept)) return found;
        return nullptr;
    }
};

}  // namespace leveltest
