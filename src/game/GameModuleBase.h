#pragma once
// The base of everything the game shows as a module: each level's and smart game's root object,
// and the game's main object. A module has an id, one background music that is on the music
// stack exactly while the module is on the stage, and a local notification asked for once per
// installation.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/Sprite.h"

namespace rt {
class Sound;
}  // namespace rt

namespace kit {

class GameModuleBase : public rt::Sprite {
public:
    static constexpr const char* SOUND_ALREADY_SET = "Has set the background sound!";
    static constexpr const char* LOCAL_NOTIFICATION_KEY = "_LevelBase_LN_set_";
    static constexpr double LOCAL_NOTIFICATION_DELAY_MS = 5000;

    // The main object has no id.
    explicit GameModuleBase(std::optional<std::string> moduleID = std::nullopt);

    virtual const std::optional<std::string>& moduleID() const { return _moduleID; }

    // Once per module: a second call throws std::logic_error SOUND_ALREADY_SET. On the stage the
    // music starts at once. Throws std::invalid_argument for a none sound or a volume outside
    // 0..1. Either failure leaves the module as it was.
    virtual void setBackgroundSound(std::shared_ptr<rt::Sound> sound, double volume = 1);
    virtual double getBackgroundSoundVolume() const { return bgSoundVolume; }

    // Asks the host for a local notification, once per module id and installation. The n-th
    // module asking in a run gets id 100 + n, due in n days (n minutes in debug).
    virtual void setLocalNotification(const std::string& title, const std::string& message);

    // Called by the holder when it unloads the module.
    virtual void dispose() {}

private:
    friend class GameModuleBase_internal;

    void onAddedToStage(rt::Event&);
    void onRemovedFromStage(rt::Event&);
    static void requestLocalNotification(std::int32_t index, const std::string& title, const std::string& message);

    std::optional<std::string> _moduleID;
    std::shared_ptr<rt::Sound> backgroundSound_;
    double bgSoundVolume = 1;

    static std::int32_t localNotificationIndex;
};

}  // namespace kit
