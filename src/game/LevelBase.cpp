/*
 * Hands the level's id to the module base and decides by the level's current parent how a smart
 * game request ends.
 */
#include "src/game/LevelBase.h"

#include "runtime/display/Stage.h"

namespace kit {

LevelBase::LevelBase(std::string levelID) : GameModuleBase(std::move(levelID)) {}

void LevelBase::enterSmartGame(const std::string& gameID, ISmartGameEntry::ResultCallback callback,
                               std::optional<std::string> actionID) {
    auto holder = parent();
    if (std::dynamic_pointer_cast<rt::Stage>(holder)) {
        if (callback) callback(true);
        return;
    }
    // A null parent also fails the cast and skips the call.
    if (auto entry = std::dynamic_pointer_cast<ISmartGameEntry>(holder))
        entry->__enterSmartGame__(gameID, std::move(callback), std::move(actionID));
}

}  // namespace kit
