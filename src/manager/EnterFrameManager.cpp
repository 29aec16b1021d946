/*
 * Ties a CallbackRegistry to the stage's frame event: the constructor subscribes, each frame runs
 * one round, and dispose() unsubscribes and empties the registry.
 */
#include "src/manager/EnterFrameManager.h"

#include <stdexcept>

namespace kit {

EnterFrameManager::EnterFrameManager(std::shared_ptr<rt::Stage> stage) : stage_(std::move(stage)) {
    // Tests the member, since the parameter is already empty after the move.
    if (!stage_) throw std::invalid_argument("EnterFrameManager needs the stage whose frames it follows");
    stage_->addEventListener(rt::Event::ENTER_FRAME, this, &EnterFrameManager::onEnterFrame);
}

void EnterFrameManager::registerCallback(const std::string& name, CallbackRegistry::Callback callback) {
    callbacks_.registerCallback(name, std::move(callback));
}

void EnterFrameManager::unRegisterCallback(const std::string& name) { callbacks_.unRegisterCallback(name); }

void EnterFrameManager::dispose() {
    stage_->removeEventListener(rt::Event::ENTER_FRAME, this, &EnterFrameManager::onEnterFrame);
    callbacks_.clear();
}

void EnterFrameManager::onEnterFrame(rt::Event&) { callbacks_.callAll(); }

}  // namespace kit
