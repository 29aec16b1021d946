#pragma once
// Native-extension contexts. The embedding app registers, per extension id, a factory for the
// native side; game code creates a context of an id and calls the extension by name. The native
// side reports back through the StatusReporter it is given, which dispatches StatusEvents on the
// context (on the main thread, while the context lives).
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Value.h"

namespace rt {

class ExtensionContext : public EventDispatcher {
public:
    // The native side of one context: answers calls by name.
    using CallHandler = std::function<Value(const std::string& name, const ValueList& args)>;
    // Given to the native side; reporting after the context has gone does nothing.
    using StatusReporter = std::function<void(const std::string& code, const std::string& level)>;
    using Factory = std::function<CallHandler(const std::string& contextType, StatusReporter report)>;

    // Registering an id again replaces its factory; contexts made before keep their native side.
    static void registerExtension(const std::string& id, Factory factory);
    static void unregisterExtension(const std::string& id);
    static bool isRegistered(const std::string& id);

    // Throws std::runtime_error when no extension of the id is registered.
    static std::shared_ptr<ExtensionContext> create(const std::string& id, const std::string& contextType);

    const std::string& id() const { return id_; }
    const std::string& contextType() const { return type_; }

    // Calls the extension; throws std::logic_error once the context is disposed.
    Value call(const std::string& name, const ValueList& args = {});
    // Releases the native side; later calls fail.
    void dispose();
    bool disposed() const { return !handler_; }

private:
    struct Made {};  // only create() can make one

public:
    ExtensionContext(Made, std::string id, std::string contextType);

private:
    void report(const std::string& code, const std::string& level);

    std::string id_;
    std::string type_;
    CallHandler handler_;
};

std::ostream& operator<<(std::ostream& os, const ExtensionContext& context);

}  // namespace rt
