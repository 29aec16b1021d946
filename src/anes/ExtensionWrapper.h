#pragma once
// The common part of the native-extension wrappers: one extension context per wrapper, calls by
// name announced by a "trace" status event, and the context's status reports passed on. A report
// whose code begins with "[Event]" (in any case) first becomes the wrapper's own event, typed by
// the rest of the code; every report then reaches the wrapper's listeners as a copy.
#include <memory>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Value.h"
#include "runtime/system/ExtensionContext.h"
#include "runtime/system/StatusEvent.h"

namespace kit {

class ExtensionWrapper : public rt::EventDispatcher {
public:
    ~ExtensionWrapper() override;

    // True when the platform's operating-system string contains "Linux".
    static bool isSupported();

protected:
    // Fails with "Please use static instance property!" while a wrapper of the id lives, and with
    // the platform's error when it has no extension of the id.
    explicit ExtensionWrapper(const std::string& extensionId);

    // The one wrapper of a kind, made on first use. A failed making keeps nothing, so an extension
    // registered later is still reached by the next use.
    template <class T>
    static T& instanceOf() {
        static auto* one = new std::shared_ptr<T>();  // for the run
        if (!*one) *one = std::make_shared<T>();
        return **one;
    }

    void trace(const std::string& code);
    rt::Value callExtension(const std::string& name, const rt::ValueList& args = {});

    // The wrapper's own event class with the given type and no data.
    virtual std::unique_ptr<rt::Event> makeEvent(const std::string& type) const = 0;

    std::shared_ptr<rt::ExtensionContext> _extension;

private:
    void onStatus(rt::StatusEvent& status);

    std::string id_;
};

}  // namespace kit
