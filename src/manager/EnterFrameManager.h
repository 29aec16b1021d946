#pragma once
// Named callbacks called on every frame of the stage, from the moment the manager is made until it
// is disposed.
#include <memory>
#include <string>

#include "runtime/core/Event.h"
#include "runtime/core/Trackable.h"
#include "runtime/display/Stage.h"
#include "src/manager/CallbackRegistry.h"

namespace kit {

class EnterFrameManager : public rt::Trackable {
public:
    explicit EnterFrameManager(std::shared_ptr<rt::Stage> stage);
    EnterFrameManager(const EnterFrameManager&) = delete;
    EnterFrameManager& operator=(const EnterFrameManager&) = delete;
    ~EnterFrameManager() override = default;

    virtual void registerCallback(const std::string& name, CallbackRegistry::Callback callback);
    virtual void unRegisterCallback(const std::string& name);
    virtual void dispose();

    const std::shared_ptr<rt::Stage>& stage() const { return stage_; }
    const CallbackRegistry& callbacks() const { return callbacks_; }

private:
    void onEnterFrame(rt::Event& event);

    std::shared_ptr<rt::Stage> stage_;
    CallbackRegistry callbacks_;
};

}  // namespace kit
