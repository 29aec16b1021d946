#pragma once
// The named, process-wide place where an embedding host shell publishes values for the game, above
// all its bridge function under "__hx_kit_api__". The host fills it whenever it likes (before the
// game starts, from a host library loaded at start-up, or later from its own code on the main
// thread); the game only reads it. Whatever sits under a name may be any value: readers decide
// what counts (the bridge ignores anything but a function).
#include <functional>
#include <string>

#include "runtime/core/Value.h"

namespace rt {

// A host's bridge function: (message name, argument) -> answer.
using HostBridgeFunction = std::function<Value(const std::string& name, const Value& argument)>;

class HostSlot {
public:
    static constexpr const char* BRIDGE_NAME = "__hx_kit_api__";

    // Publishes a value under a name, replacing what was there; a none value empties the name.
    static void install(const std::string& name, Value value);
    static void remove(const std::string& name);
    // The value under the name, or none.
    static Value read(const std::string& name);

    // Publishes a bridge function under BRIDGE_NAME, called as (name, argument).
    static void installBridge(HostBridgeFunction bridge);
};

// Opens a host library whose start-up code installs its bridge (see HostSlotC.h for the C side).
// The library stays loaded for the rest of the run, since the installed function lives in it.
// Throws std::runtime_error with the loader's reason when the library cannot be opened.
void loadHostLibrary(const std::string& path);

}  // namespace rt
