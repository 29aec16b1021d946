/*
 * Builds the title screen in stages: the constructor makes the art, then create() binds and
 * initialises it once a shared_ptr owns it.
 */
#include "src/game/t/StartScene.h"

#include "src/MainLibrary.h"

namespace kit {

StartScene::StartScene() : StartSceneBase(MainLibrary::library().createMovieClip(SYMBOL)) {}

std::shared_ptr<StartScene> StartScene::create() {
    auto scene = std::make_shared<StartScene>();
    scene->bindArt();
    scene->init();
    return scene;
}

}  // namespace kit
