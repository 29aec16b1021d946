#pragma once
// The game's title screen, on the library symbol "Assets_startScene".
#include <memory>

#include "src/game/t/StartSceneBase.h"

namespace kit {

class StartScene : public StartSceneBase {
public:
    static constexpr const char* SYMBOL = "Assets_startScene";

    static std::shared_ptr<StartScene> create();

    // Use create().
    StartScene();
};

}  // namespace kit
