#pragma once
// The program's entry object: measures the device for the 512 x 375 design stage every level
// uses, copies this game's tables into the shell's configuration and builds the screens.
#include <memory>

#include "runtime/display/Stage.h"
#include "src/game/t/GameMainBase.h"

class GameMain : public kit::GameMainBase {
public:
    static constexpr int DESIGN_WIDTH = 512;
    static constexpr int DESIGN_HEIGHT = 375;
    // The music under the title and the level select, the bottom of the music stack.
    static constexpr const char* MUSIC = "GameMain_sound_bg";

    static std::shared_ptr<GameMain> create(const std::shared_ptr<rt::Stage>& stage);
    // What must be set before the flow starts: the device measured for the design stage, and this
    // game's tables copied into the shell's configuration.
    static void configure(const std::shared_ptr<rt::Stage>& stage);

    // Use create().
    GameMain() = default;

protected:
    void init() override;
};
