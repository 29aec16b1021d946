#pragma once
// The base of every level class: a module whose id is the level's class code ("QK003").
#include <memory>
#include <optional>
#include <string>

#include "src/game/GameModuleBase.h"
#include "src/game/ISmartGameEntry.h"

namespace kit {

class LevelBase : public GameModuleBase {
public:
    explicit LevelBase(std::string levelID);

    virtual const std::string& levelID() const { return *moduleID(); }

    // Asks the level's holder to run a smart game; `callback` hears whether it was won. A level
    // running on its own, right on the stage, counts as having won. Under a parent that runs no
    // smart games nothing happens and the callback is never called.
    virtual void enterSmartGame(const std::string& gameID, ISmartGameEntry::ResultCallback callback = nullptr,
                                std::optional<std::string> actionID = std::nullopt);

    // Offered to level classes for a timer display of their own; the framework never touches it.
    std::shared_ptr<rt::DisplayObject> timerPanel;
};

}  // namespace kit
