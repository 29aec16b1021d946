#pragma once
// Named callbacks called once a second, from the moment the manager is made until it is disposed.
#include <memory>
#include <string>

#include "runtime/core/Event.h"
#include "runtime/core/Timer.h"
#include "src/manager/CallbackRegistry.h"

namespace kit {

class TimerManager {
public:
    static constexpr double INTERVAL_MS = 1000;

    TimerManager();
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;
    virtual ~TimerManager() = default;

    virtual void registerCallback(const std::string& name, CallbackRegistry::Callback callback);
    virtual void unRegisterCallback(const std::string& name);
    virtual void dispose();

    const CallbackRegistry& callbacks() const { return callbacks_; }

private:
    void onTimer(rt::Event& event);

    std::shared_ptr<rt::Timer> timer_;
    CallbackRegistry callbacks_;
};

}  // namespace kit
