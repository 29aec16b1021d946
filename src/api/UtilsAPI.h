#pragma once
// Host messages for toasts, alerts, analytics, rating and store pages, vibration, local
// notifications, host callbacks, the home-screen shortcut and platform questions. Commands are
// held back until the host is found; questions answer their default (none, false) before that.
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/core/Value.h"

namespace kit {

class UtilsAPI {
public:
    static std::optional<std::string> platformID();
    static bool isAmazon();
    static bool isTV();
    static void navigateToIndex();
    static void rateMe();
    static void showInfo(const std::string& info, int delay = 3000);
    // `data` is a record or none.
    static void track(const std::string& key, rt::Value data = {}, bool toHXKit = false);
    static void showAppDetail(const std::string& id);
    static void vibrate();
    // The host calls `handler` (a function value, or none) with the user's choice.
    static void alert(const std::string& title, const std::string& message, const std::string& yesLabel = "YES",
                      std::optional<std::string> noLabel = std::nullopt, rt::Value handler = {});
    static void setLocalNotification(std::int64_t id, double seconds, const std::string& title,
                                     const std::string& message, std::optional<std::string> alertLabel = std::nullopt,
                                     rt::Value extraData = {});
    static rt::Value getLocalNotificationData();
    static void cancelLocalNotification(std::int64_t id);
    static void cancelAllLocalNotification();
    static void registerDeviceMessageCallback(rt::Value handler);
    // The host calls `handler` with the configuration record, possibly several times.
    static void registerRemoteConfigCallback(rt::Value handler);
    static void createShortcut(const std::string& name, const std::string& url, rt::Bytes icon);
};

}  // namespace kit
