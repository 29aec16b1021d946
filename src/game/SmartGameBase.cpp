/*
 * Announces a smart game's start when it first reaches the stage; the listener removes itself
 * before dispatching, so a later return to the stage announces nothing.
 */
#include "src/game/SmartGameBase.h"

#include "src/game/GameEvent.h"

namespace kit {

SmartGameBase::SmartGameBase(std::string miniGameID) : GameModuleBase(std::move(miniGameID)) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &SmartGameBase::onFirstAddedToStage);
}

void SmartGameBase::onFirstAddedToStage(rt::Event&) {
    removeEventListener(rt::Event::ADDED_TO_STAGE, this, &SmartGameBase::onFirstAddedToStage);
    dispatchEvent(GameEvent(GameEvent::SMART_GAME_START));
}

}  // namespace kit
