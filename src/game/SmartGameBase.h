#pragma once
// The base of a smart game's main class: a module that announces its first appearance on the
// stage with "ge_smartGameStart" on itself.
#include <string>

#include "src/game/GameModuleBase.h"
#include "src/game/ISmartGame.h"

namespace kit {

class SmartGameBase : public GameModuleBase, public ISmartGame {
public:
    explicit SmartGameBase(std::string miniGameID);

    virtual const std::string& miniGameID() const { return *moduleID(); }

private:
    void onFirstAddedToStage(rt::Event&);
};

}  // namespace kit
