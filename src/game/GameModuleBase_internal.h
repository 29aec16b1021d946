#pragma once
// Framework access to the module base's run-wide state.
#include "src/game/GameModuleBase.h"

namespace kit {

class GameModuleBase_internal {
public:
    // No module has asked for its local notification yet in this run, for test programs that
    // play many runs in one process.
    static void reset() { GameModuleBase::localNotificationIndex = 0; }
};

}  // namespace kit
