#include "runtime/system/HostSlot.h"

#include <dlfcn.h>

#include <map>
#include <stdexcept>

namespace rt {

namespace {
std::map<std::string, Value>& slots() {
    static auto* named = new std::map<std::string, Value>();  // read until the very end of the run
    return *named;
}
}  // namespace

void HostSlot::install(const std::string& name, Value value) {
    if (value.isNone())
        slots().erase(name);
    else
        slots()[name] = std::move(value);
}

void HostSlot::remove(const std::string& name) { slots().erase(name); }

Value HostSlot::read(const std::string& name) {
    auto it = slots().find(name);
    return it == slots().end() ? Value() : it->second;
}

void HostSlot::installBridge(HostBridgeFunction bridge) {
    if (!bridge) {
        remove(BRIDGE_NAME);
        return;
    }
    install(BRIDGE_NAME, Value::function([bridge = std::move(bridge)](const ValueList& args) {
                const Value none;
                const Value& name = args.empty() ? none : args[0];
                return bridge(name.toText(), args.size() > 1 ? args[1] : none);
            }));
}

void loadHostLibrary(const std::string& path) {
    // The host links the runtime itself; the loader shares the one already mapped, so the host's
    // start-up code fills this very slot. Nothing of the host need be visible to later libraries.
    if (!dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        const char* reason = dlerror();
        throw std::runtime_error("cannot load host library '" + path + "': " + (reason ? reason : "unknown error"));
    }
}

}  // namespace rt
