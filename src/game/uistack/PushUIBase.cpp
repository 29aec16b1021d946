/*
 * Holds the content from construction but makes it a child only in adoptContent(), whose flag
 * turns later calls into no-ops.
 */
#include "src/game/uistack/PushUIBase.h"

namespace kit {

PushUIBase::PushUIBase(std::shared_ptr<rt::DisplayObject> content) : _ui(std::move(content)) {}

void PushUIBase::adoptContent() {
    if (adopted_) return;
    adopted_ = true;
    if (_ui) addChild(_ui);
}

void PushUIBase::pushFromRight(Callback) {}
void PushUIBase::pushFromLeft(Callback) {}
void PushUIBase::popToRight(Callback) {}
void PushUIBase::popToLeft(Callback) {}

}  // namespace kit
