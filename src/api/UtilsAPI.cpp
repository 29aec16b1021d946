/*
 * Turns each typed call into one host message: a name and, where there are arguments, a record
 * whose field names belong to the message's format. The questions go through apiCall and convert
 * what it returns, while messages sent with addAPICall give the caller nothing back. Optional
 * labels pass through optionalText and handlers through hostHandler before they enter the record.
 * The class keeps no state of its own.
 */
#include "src/api/UtilsAPI.h"

#include "src/api/API.h"
#include "src/api/HostAnswer.h"
#include "src/api/HostHandler.h"

namespace kit {

namespace {
// An absent text becomes a none value, so the record still carries the field; a text that is
// present but empty stays a text.
rt::Value optionalText(const std::optional<std::string>& text) { return text ? rt::Value(*text) : rt::Value(); }
}  // namespace

std::optional<std::string> UtilsAPI::platformID() {
    rt::Value answer = API::apiCall("LUMIVO_PLATFORM_ID");
    // An answer of another kind, none included, gives nullopt, so asText is reached only with a
    // text value.
    if (!answer.isText()) return std::nullopt;
    return answer.asText();
}

bool UtilsAPI::isAmazon() { return HostAnswer::truthOf(API::apiCall("LUMIVO_IS_AMAZON")); }

bool UtilsAPI::isTV() { return HostAnswer::truthOf(API::apiCall("LUMIVO_IS_TV")); }

void UtilsAPI::navigateToIndex() { API::apiCall("LUMIVO_MORE_GAME"); }

void UtilsAPI::rateMe() { API::apiCall("LUMIVO_RATE_ME"); }

void UtilsAPI::showInfo(const std::string& info, int delay) {
    API::addAPICall("LUMIVO_SHOW_INFO", rt::record({{"info", info}, {"delay", delay}}));
}

// `data` is taken by value so that it can be moved into the record; when the caller leaves it out,
// the field is still there and holds none.
void UtilsAPI::track(const std::string& key, rt::Value data, bool toHXKit) {
    API::addAPICall("LUMIVO_GOOGLE_ANALYTICS",
                    rt::record({{"key", key}, {"data", std::move(data)}, {"toHXKit", toHXKit}}));
}

void UtilsAPI::showAppDetail(const std::string& id) {
    API::apiCall("LUMIVO_SHOW_APP_DETAIL", rt::record({{"id", id}}));
}

void UtilsAPI::vibrate() { API::apiCall("LUMIVO_BASE_VIBRATE"); }

void UtilsAPI::alert(const std::string& title, const std::string& message, const std::string& yesLabel,
                     std::optional<std::string> noLabel, rt::Value handler) {
    API::addAPICall("LUMIVO_BASE_ALERT", rt::record({{"title", title},
                                                     {"message", message},
                                                     {"yesLabel", yesLabel},
                                                     {"noLabel", optionalText(noLabel)},
                                                     {"handler", hostHandler(handler)}}));
}

// `id` is the number that cancelLocalNotification takes. GameModuleBase cancels an id before it
// sets it; its first request in a run has id 101 and 86400 seconds, or 60 in debug.
void UtilsAPI::setLocalNotification(std::int64_t id, double seconds, const std::string& title,
                                    const std::string& message, std::optional<std::string> alertLabel,
                                    rt::Value extraData) {
    API::addAPICall("LUMIVO_BASE_ADD_LN", rt::record({{"id", id},
                                                      {"seconds", seconds},
                                                      {"title", title},
                                                      {"message", message},
                                                      {"alertLabel", optionalText(alertLabel)},
                                                      {"extraData", std::move(extraData)}}));
}

rt::Value UtilsAPI::getLocalNotificationData() { return API::apiCall("LUMIVO_BASE_GET_LN_DATA"); }

void UtilsAPI::cancelLocalNotification(std::int64_t id) {
    API::addAPICall("LUMIVO_BASE_CANCEL_LN", rt::record({{"id", id}}));
}

// The same message name as for a single notification: only the absent record makes it stand for
// all of them.
void UtilsAPI::cancelAllLocalNotification() { API::addAPICall("LUMIVO_BASE_CANCEL_LN"); }

void UtilsAPI::registerDeviceMessageCallback(rt::Value handler) {
    API::addAPICall("LUMIVO_TV_MESSAGE_CB", rt::record({{"handler", hostHandler(handler)}}));
}

void UtilsAPI::registerRemoteConfigCallback(rt::Value handler) {
    API::addAPICall("LUMIVO_REMOTE_CONFIG_COMPLETE_CB", rt::record({{"handler", hostHandler(handler)}}));
}

void UtilsAPI::createShortcut(const std::string& name, const std::string& url, rt::Bytes icon) {
    API::addAPICall("LUMIVO_UTIL_CREATE_SHORTCUT",
                    rt::record({{"name", name}, {"url", url}, {"icon", std::move(icon)}}));
}

}  // namespace kit
