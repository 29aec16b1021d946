/*
 * Adapts the C interface of a host to the runtime's values by passing JSON both ways. A call from
 * the game is turned to text, with each function in it replaced by an id from a process-wide
 * table; the host later uses that id to call the function or release it. Entries stay in the table
 * until released.
 */
#include "runtime/system/HostSlotC.h"

#include <cstdint>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>

#include "runtime/system/HostSlot.h"
#include "runtime/system/ValueJson.h"

namespace {

// The game's functions that a C host holds by id, until it releases them.
struct Handlers {
    std::map<long long, rt::Value> byId;
    long long nextId = 1;

    // A function already held keeps its id, so passing it twice makes one entry and a single
    // release drops it. Ids are not reused: after 1 is released, the next new function gets 2 or
    // higher.
    std::int64_t idOf(const rt::Function& fn) {
        for (const auto& [id, held] : byId)
            if (held.asFunction() == fn) return id;
        byId.emplace(nextId, rt::Value(fn));
        return nextId++;
    }
};

Handlers& handlers() {
    static auto* held = new Handlers();
    return *held;
}

rt::Value callCHost(hx_kit_api_fn fn, void* userData, const std::string& name, const rt::Value& argument) {
    std::string json = rt::toJson(argument, [](const rt::Function& f) { return handlers().idOf(f); });
    const char* answer = fn(name.c_str(), json.c_str(), userData);
    if (!answer) return {};
    try {
        // Parsed before anything else can call the host again, since its text is only valid until
        // then.
        return rt::fromJson(answer);
    } catch (const std::invalid_argument& e) {
        throw std::runtime_error("the host's answer to '" + name + "' is " + e.what());
    }
}

}  // namespace

extern "C" {

void hx_kit_install_api(hx_kit_api_fn fn, void* user_data) {
    if (!fn) {
        rt::HostSlot::remove(rt::HostSlot::BRIDGE_NAME);
        return;
    }
    rt::HostSlot::installBridge([fn, user_data](const std::string& name, const rt::Value& argument) {
        return callCHost(fn, user_data, name, argument);
    });
}

int hx_kit_call_handler(long long handler, const char* arguments_json) {
    auto found = handlers().byId.find(handler);
    if (found == handlers().byId.end()) return -1;
    rt::Value handlerValue = found->second;  // the handler may release itself while it runs
    rt::Value args;
    try {
        args = arguments_json ? rt::fromJson(arguments_json) : rt::Value(rt::ValueList{});
    } catch (const std::invalid_argument&) {
        return -2;
    }
    // Valid JSON that is no array, such as 3 or {}, is refused like broken text.
    if (!args.isList()) return -2;
    try {
        handlerValue.call(args.asList());
    } catch (...) {
        return -3;  // nothing may unwind into the host's C code
    }
    return 0;
}

void hx_kit_release_handler(long long handler) { handlers().byId.erase(handler); }

}  // extern "C"
