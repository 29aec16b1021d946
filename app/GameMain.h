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

    static std::shared_ptr<GameMain> create(const std::shared_ptr<rt::Stage>& stage);

    // Use create().
    GameMain() = default;

protected:
    void init() override;
};
