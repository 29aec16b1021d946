#pragma once
// The game's flow over the game's own screens, put together as GameMain puts it together, with
// what a test changes: the tables the screens read, no well-done popup, get-free badges on some
// level buttons.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameConfig.h"
#include "app/GameMain.h"
#include "runtime/display/Sprite.h"
#include "src/MainLibrary.h"
#include "src/game/t/GameConfigBase.h"
#include "src/game/t/LevelItem.h"
#include "src/game/t/LevelsScene.h"
#include "src/game/t/StartScene.h"
#include "src/game/t/WellDwon.h"

namespace gametest {

struct FlowChanges {
    std::function<void()> configure;  // runs once the game's tables are in GameConfigBase
    bool wellDone = true;
    std::vector<int> badged;  // numbers of the level buttons that carry a get-free badge
};

// The game's level select, with a badge of some size on the chosen level buttons.
class BadgedLevelsScene : public kit::LevelsScene {
public:
    explicit BadgedLevelsScene(const std::vector<int>& badged)
        : LevelsScene(kit::GameConfig::BOX_LINK_IOS, kit::GameConfig::BOX_LINK_OTHER) {
        for (int n : badged) {
            auto badge = rt::Sprite::create();
            badge->setName(kit::LevelItem::GET_FREE_BADGE);
            badge->graphics().beginFill(0xffcc00);
            badge->graphics().drawRect(0, 0, 20, 20);
            named(*ui, "level_" + std::to_string(n))->addChild(badge);
        }
    }
    static std::shared_ptr<BadgedLevelsScene> create(const std::vector<int>& badged) {
        auto scene = std::make_shared<BadgedLevelsScene>(badged);
        scene->build();
        return scene;
    }

private:
    static std::shared_ptr<rt::DisplayObjectContainer> named(const rt::DisplayObjectContainer& in, const std::string& name) {
        for (int i = 0; i < in.numChildren(); ++i) {
            auto child = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(in.getChildAt(i));
            if (!child) continue;
            if (child->name() == name) return child;
            if (auto found = named(*child, name)) return found;
        }
        return nullptr;
    }
};

class ShellFlow : public kit::GameMainBase {
public:
    static std::shared_ptr<ShellFlow> create(const std::shared_ptr<rt::Stage>& stage, FlowChanges changes) {
        GameMain::configure(stage);
        if (changes.configure) changes.configure();
        auto main = std::make_shared<ShellFlow>(std::move(changes));
        main->registerAsMain();
        main->init();
        return main;
    }
    explicit ShellFlow(FlowChanges changes) : changes_(std::move(changes)) {}

protected:
    void init() override {
        startScene = kit::StartScene::create();
        levelsScene = BadgedLevelsScene::create(changes_.badged);
        if (changes_.wellDone)
            wellDone = kit::WellDwon::create(kit::MainLibrary::library().createSprite(kit::GameConfig::WELL_DONE_CLASS),
                                             kit::GameConfig::BOX_LINK_IOS, kit::GameConfig::BOX_LINK_OTHER);
        GameMainBase::init();
    }

private:
    FlowChanges changes_;
};

}  // namespace gametest
