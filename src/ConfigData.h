#pragma once
// The remote configuration the host delivers (possibly several times) after the game has handed
// it a handler. Fields keep their defaults until a delivery sets them; every delivery ends with a
// "complete" event on the object.
#include <optional>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Value.h"

namespace kit {

class ConfigData : public rt::EventDispatcher {
public:
    // The more-games portal page that `shortcutLink` starts with: a setting, which an app may
    // replace before the first use of `instance`.
    inline static std::string moreGamesPortalLink = "https://www.lumivo.com/more-games/";

    static ConfigData& instance();

    // Fails with "Please use static instance property" while another one exists.
    ConfigData();
    ~ConfigData() override;

    bool isRemoteData() const { return _isRemoteData; }

    std::optional<std::string> miniGameLink;
    std::optional<std::string> miniGameLogo;
    std::optional<std::string> adDataURL;
    std::optional<std::string> shortcutLogo;
    std::optional<std::string> shortcutLink = moreGamesPortalLink;
    std::string shortcutName = "Free Games";
    std::optional<rt::Bytes> shortcutIcon;

private:
    void onRemoteConfig(const rt::Value& config);
    // False at the first value that cannot be taken; the fields before it keep their new values.
    bool apply(const rt::Value& config);

    bool _isRemoteData = false;
    inline static ConfigData* living_ = nullptr;
};

}  // namespace kit
