/*
 * Connects game code to native extensions through a process-wide registry of factories. create()
 * looks up the factory by id, hands it a reporter and keeps the handler it returns; call()
 * forwards to that handler, and reports come back as events dispatched on the context. The handler
 * is also the mark of life: without one the context counts as disposed.
 */
#include "runtime/system/ExtensionContext.h"

#include <map>
#include <stdexcept>

#include "runtime/system/StatusEvent.h"

namespace rt {

namespace {
// Built on first use, so an extension may register from a static initialiser in another source.
std::map<std::string, ExtensionContext::Factory>& registry() {
    static auto* factories = new std::map<std::string, ExtensionContext::Factory>();
    return *factories;
}

std::string knownIds() {
    std::string list;
    for (const auto& [id, factory] : registry()) list += (list.empty() ? "" : ", ") + id;
    return list.empty() ? "none" : list;
}
}  // namespace

void ExtensionContext::registerExtension(const std::string& id, Factory factory) {
    if (!factory) throw std::invalid_argument("extension '" + id + "' needs a factory");
    registry()[id] = std::move(factory);
}

void ExtensionContext::unregisterExtension(const std::string& id) { registry().erase(id); }

bool ExtensionContext::isRegistered(const std::string& id) { return registry().count(id) > 0; }

ExtensionContext::ExtensionContext(Made, std::string id, std::string contextType)
    : id_(std::move(id)), type_(std::move(contextType)) {}

std::shared_ptr<ExtensionContext> ExtensionContext::create(const std::string& id, const std::string& contextType) {
    auto found = registry().find(id);
    if (found == registry().end())
        throw std::runtime_error("no native extension '" + id + "' on this platform (registered: " + knownIds() +
                                 "); the embedding app registers one with rt::ExtensionContext::registerExtension");
    auto context = std::make_shared<ExtensionContext>(Made{}, id, contextType);
    // The handler may keep the reporter, and the context owns the handler; a shared pointer here
    // would close a cycle and the context would never be freed.
    std::weak_ptr<ExtensionContext> weak = context;
    StatusReporter reporter = [weak](const std::string& code, const std::string& level) {
        if (auto alive = weak.lock()) alive->report(code, level);
    };
    // Copied first: the factory may register or unregister extensions itself.
    Factory factory = found->second;
    // While the factory runs, the context has no handler yet, so call() would throw, and a report
    // made now is dispatched before the caller of create() can have added a listener.
    context->handler_ = factory(contextType, std::move(reporter));
    if (!context->handler_) throw std::runtime_error("native extension '" + id + "' made no context");
    return context;
}

Value ExtensionContext::call(const std::string& name, const ValueList& args) {
    if (!handler_) throw std::logic_error("extension context '" + id_ + "' is disposed; '" + name + "' not called");
    CallHandler handler = handler_;  // the extension may dispose its context while it answers
    return handler(name, args);
}

// Stops calls only. A reporter the native side still holds goes on dispatching events while the
// context object lives.
void ExtensionContext::dispose() { handler_ = nullptr; }

void ExtensionContext::report(const std::string& code, const std::string& level) {
    StatusEvent event(StatusEvent::STATUS, false, false, code, level);
    dispatchEvent(event);
}

std::ostream& operator<<(std::ostream& os, const ExtensionContext& context) {
    return os << "[ExtensionContext " << context.id() << (context.contextType().empty() ? "" : " ")
              << context.contextType() << "]";
}

}  // namespace rt
