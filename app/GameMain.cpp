/*
 * Builds the entry object in a fixed order: configuration first, then construction, registration
 * as main, the screens and their music, and last the base class's start. The store links go to the
 * screens as they are built, so they must be loaded before create() is called.
 */
#include "GameMain.h"

#include "GameConfig.h"
#include "src/MainLibrary.h"
#include "src/game/t/GameConfigBase.h"
#include "src/game/t/LevelsScene.h"
#include "src/game/t/StartScene.h"
#include "src/game/t/WellDwon.h"
#include "src/layout/GameInfo.h"

void GameMain::configure(const std::shared_ptr<rt::Stage>& stage) {
    kit::GameInfo::init(stage, DESIGN_WIDTH, DESIGN_HEIGHT, kit::GameConfig::DEBUG);
    kit::GameConfigBase::LEVELS = kit::GameConfig::LEVELS;
    kit::GameConfigBase::SMART_GAMES = kit::GameConfig::SMART_GAMES;
    // Read again on each create(), so a test that wants another layout sets GameConfig's value
    // before that call.
    kit::GameConfigBase::LEVELS_LAYOUT_TYPE = kit::GameConfig::LEVELS_LAYOUT_TYPE;
    kit::GameConfigBase::SHOW_LEVEL_TIP = kit::GameConfig::SHOW_LEVEL_TIP;
}

std::shared_ptr<GameMain> GameMain::create(const std::shared_ptr<rt::Stage>& stage) {
    configure(stage);
    auto main = std::make_shared<GameMain>();
    main->registerAsMain();
    main->init();
    return main;
}

// The screens subscribe to the main object, so they come after it is registered and before the
// flow starts.
void GameMain::init() {
    startScene = kit::StartScene::create();
    levelsScene = kit::LevelsScene::create(kit::GameConfig::BOX_LINK_IOS, kit::GameConfig::BOX_LINK_OTHER);
    wellDone = kit::WellDwon::create(kit::MainLibrary::library().createSprite(kit::GameConfig::WELL_DONE_CLASS),
                                     kit::GameConfig::BOX_LINK_IOS, kit::GameConfig::BOX_LINK_OTHER);
    setBackgroundSound(kit::MainLibrary::library().createSound(MUSIC));
    // Runs last, once the three screens and the music are in place.
    GameMainBase::init();
}
