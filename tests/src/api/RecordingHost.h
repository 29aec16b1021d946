#pragma once
// A host shell for tests: installed in the host slot, it records every message it receives and
// answers from a table.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Value.h"
#include "runtime/system/HostSlot.h"
#include "src/api/API_internal.h"

namespace testing_host {

struct Message {
    std::string name;
    rt::Value argument;
};

class RecordingHost {
public:
    std::vector<Message> received;
    std::map<std::string, rt::Value> answers;
    // Runs inside the host function for every message (to fail, or to log into a shared list).
    std::function<void(const std::string&)> onMessage;

    void install() {
        rt::HostSlot::installBridge([this](const std::string& name, const rt::Value& argument) {
            received.push_back({name, argument});
            if (onMessage) onMessage(name);
            auto it = answers.find(name);
            return it == answers.end() ? rt::Value() : it->second;
        });
    }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& m : received) out.push_back(m.name);
        return out;
    }
};

// A fresh run: no host in the slot, bridge and ad state as at program start.
inline void freshRun() {
    rt::HostSlot::remove(rt::HostSlot::BRIDGE_NAME);
    kit::API_internal::reset();
}

inline kit::API::ReadyCallback readyCallback(std::function<void()> fn) {
    return std::make_shared<const std::function<void()>>(std::move(fn));
}

inline kit::API::CallObserver observer(std::function<void(const std::string&)> fn) {
    return std::make_shared<const std::function<void(const std::string&)>>(std::move(fn));
}

}  // namespace testing_host
