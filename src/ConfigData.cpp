/*
 * Receives the host's configuration and copies it into the public fields. The constructor
 * registers a handler with UtilsAPI; each call of it marks the data as remote, applies the record
 * and then dispatches COMPLETE, even if apply stopped early. living_ allows one object at a time.
 */
#include "src/ConfigData.h"

#include <memory>
#include <stdexcept>

#include "runtime/core/Domain.h"
#include "src/api/UtilsAPI.h"

namespace kit {

namespace {
// Assigning this result clears the field when a delivery has no text there, unlike
// takeNonEmptyText, which keeps the earlier value or default.
std::optional<std::string> textOrNone(const rt::Value& value) {
    if (!value.isText()) return std::nullopt;
    return value.asText();
}

template <class Field>
void takeNonEmptyText(Field& field, const rt::Value& value) {
    if (value.isText() && !value.asText().empty()) field = value.asText();
}
}  // namespace

ConfigData& ConfigData::instance() {
    static auto* one = new std::shared_ptr<ConfigData>();  // for the run; the host may call in late
    // If the constructor throws, the pointer stays empty and the next call tries again.
    if (!*one) *one = std::make_shared<ConfigData>();
    return **one;
}

ConfigData::ConfigData() {
    if (living_) throw std::logic_error("Please use static instance property");
    // The handler captures a bare this and may outlive the object, so it checks this token before
    // using it.
    std::weak_ptr<void> life = lifeToken();
    // The handler is framework code: it must outlive any level that happens to make the object.
    rt::Domain::Scope programCode(rt::Domain::program());
    UtilsAPI::registerRemoteConfigCallback(rt::Value::function([this, life](const rt::ValueList& args) {
        if (!life.expired()) onRemoteConfig(args.empty() ? rt::Value() : args[0]);
        return rt::Value();
    }));
    living_ = this;  // only once nothing can fail any more
}

ConfigData::~ConfigData() {
    if (living_ == this) living_ = nullptr;
}

void ConfigData::onRemoteConfig(const rt::Value& config) {
    _isRemoteData = true;
    apply(config);
    dispatchEvent(rt::Event(rt::Event::COMPLETE));
}

bool ConfigData::apply(const rt::Value& config) {
    if (!config.isRecord()) return false;
    miniGameLink = textOrNone(config["mgLink"]);
    miniGameLogo = textOrNone(config["mgLogo"]);
    adDataURL = textOrNone(config["adData"]);
    takeNonEmptyText(shortcutLogo, config["scLogo"]);
    takeNonEmptyText(shortcutLink, config["scLink"]);
    takeNonEmptyText(shortcutName, config["scName"]);
    const rt::Value& icon = config["scIcon"];
    // No icon keeps the previous one and still counts as success.
    if (icon.isNone()) return true;
    if (!icon.isBytes()) return false;
    shortcutIcon = icon.asBytes();
    return true;
}

}  // namespace kit
