#pragma once
// The main object as the shell's screens reach it: set by the main object itself when it is made,
// held weakly so that the configuration never keeps it alive.
#include <memory>

#include "src/game/t/GameConfigBase.h"

namespace kit {

class GameConfigBase_internal {
public:
    static std::shared_ptr<MainBase> gameMain() { return GameConfigBase::gameMain_.lock(); }
    static void setGameMain(const std::shared_ptr<MainBase>& main) { GameConfigBase::gameMain_ = main; }
};

}  // namespace kit
