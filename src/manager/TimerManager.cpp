/*
 * Drives a CallbackRegistry from a repeating timer that the constructor starts and dispose()
 * stops.
 */
#include "src/manager/TimerManager.h"

namespace kit {

TimerManager::TimerManager() : timer_(std::make_shared<rt::Timer>(INTERVAL_MS)) {
    timer_->addEventListener(rt::Timer::TIMER, this, &TimerManager::onTimer);
    timer_->start();
}

void TimerManager::registerCallback(const std::string& name, CallbackRegistry::Callback callback) {
    callbacks_.registerCallback(name, std::move(callback));
}

void TimerManager::unRegisterCallback(const std::string& name) { callbacks_.unRegisterCallback(name); }

void TimerManager::dispose() {
    timer_->stop();
    timer_->removeEventListener(rt::Timer::TIMER, this, &TimerManager::onTimer);
    // Names registered after this are stored but not called, as the timer no longer runs and
    // nothing here restarts it.
    callbacks_.clear();
}

void TimerManager::onTimer(rt::Event&) { callbacks_.callAll(); }

}  // namespace kit
