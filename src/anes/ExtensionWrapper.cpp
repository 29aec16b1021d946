/*
 * Ties one native extension context to one wrapper object and relays traffic both ways. Calls go
 * out through callExtension, while status events from the context enter onStatus and leave through
 * the wrapper's own dispatcher. A set of living ids, shared by all wrappers, keeps a second
 * wrapper of the same id from being made.
 */
#include "src/anes/ExtensionWrapper.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

#include "runtime/core/Domain.h"
#include "runtime/system/SystemServices.h"

namespace kit {

namespace {
constexpr std::string_view EVENT_PREFIX = "[Event]";

std::set<std::string>& livingIds() {
    static auto* ids = new std::set<std::string>();
    return *ids;
}

bool startsWithEventPrefix(const std::string& code) {
    // The length test must come first, because std::equal reads a full prefix length from the
    // code.
    return code.size() >= EVENT_PREFIX.size() &&
           std::equal(EVENT_PREFIX.begin(), EVENT_PREFIX.end(), code.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// Runs before the context is created, so a duplicate id throws without opening a second context.
const std::string& claim(const std::string& id) {
    if (livingIds().count(id)) throw std::logic_error("Please use static instance property!");
    return id;
}
}  // namespace

ExtensionWrapper::ExtensionWrapper(const std::string& extensionId)
    : _extension(rt::ExtensionContext::create(claim(extensionId), "")), id_(extensionId) {
    // The wrapper lives for the run, whichever code makes it first: a level's unload must not end it.
    rt::Domain::Scope programCode(rt::Domain::program());
    _extension->addEventListener(rt::StatusEvent::STATUS, this, &ExtensionWrapper::onStatus);
    // Entered last: a constructor that threw earlier gets no destructor call, and its id would
    // stay taken.
    livingIds().insert(id_);
}

ExtensionWrapper::~ExtensionWrapper() { livingIds().erase(id_); }

bool ExtensionWrapper::isSupported() {
    return rt::SystemServices::instance().capabilities().os.find("Linux") != std::string::npos;
}

void ExtensionWrapper::trace(const std::string& code) {
    rt::StatusEvent status(rt::StatusEvent::STATUS, false, false, code, "trace");
    dispatchEvent(status);
}

rt::Value ExtensionWrapper::callExtension(const std::string& name, const rt::ValueList& args) {
    return _extension->call(name, args);
}

void ExtensionWrapper::onStatus(rt::StatusEvent& status) {
    if (startsWithEventPrefix(status.code())) {
        // The code "[event]onReady" gives an event of type "onReady", its case kept.
        auto own = makeEvent(status.code().substr(EVENT_PREFIX.size()));
        dispatchEvent(*own);
    }
    auto copy = status.clone();
    dispatchEvent(*copy);
}

}  // namespace kit
