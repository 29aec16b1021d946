#include "src/game/GameModuleBase.h"

#include <stdexcept>

#include "runtime/core/Domain.h"
#include "runtime/core/Scheduler.h"
#include "src/api/UtilsAPI.h"
#include "src/data/IO.h"
#include "src/game/GameBackgroundSoundManager_internal.h"
#include "src/layout/GameInfo.h"

namespace kit {

namespace {
constexpr double SECONDS_PER_DAY = 24 * 60 * 60;
constexpr double SECONDS_PER_MINUTE = 60;
}  // namespace

std::int32_t GameModuleBase::localNotificationIndex = 0;

GameModuleBase::GameModuleBase(std::optional<std::string> moduleID) : _moduleID(std::move(moduleID)) {
    // A new object cannot be on the stage yet, so the music follows every addition. Subscribed
    // first, these run before the module's own stage handlers, which set the music.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &GameModuleBase::onAddedToStage);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &GameModuleBase::onRemovedFromStage);
}

void GameModuleBase::setBackgroundSound(std::shared_ptr<rt::Sound> sound, double volume) {
    if (backgroundSound_) throw std::logic_error(SOUND_ALREADY_SET);
    if (!sound) throw std::invalid_argument("setBackgroundSound needs a sound");
    if (!(volume >= 0 && volume <= 1))
        throw std::invalid_argument("the background music's volume must be between 0 and 1, got " +
                                    std::to_string(volume));
    backgroundSound_ = std::move(sound);
    // Kept so that every later addition plays the music as loud as it was asked for.
    bgSoundVolume = volume;
    if (stage()) GameBackgroundSoundManager_internal::pushSound(backgroundSound_, volume);
}

void GameModuleBase::onAddedToStage(rt::Event&) {
    if (backgroundSound_) GameBackgroundSoundManager_internal::pushSound(backgroundSound_, getBackgroundSoundVolume());
}

void GameModuleBase::onRemovedFromStage(rt::Event&) {
    if (backgroundSound_) GameBackgroundSoundManager_internal::popSound(backgroundSound_);
}

void GameModuleBase::setLocalNotification(const std::string& title, const std::string& message) {
    std::string key = LOCAL_NOTIFICATION_KEY + _moduleID.value_or("");
    if (IO::readData(key) == rt::Value(true)) return;
    std::int32_t index = ++localNotificationIndex;
    IO::writeData(key, true);
    // The request belongs to the program: a level left within the delay must not lose the
    // notification it has already marked as set. Each request keeps its own number, so that
    // two modules asking within the delay do not share one id and replace each other.
    rt::Domain::Scope programCode(rt::Domain::program());
    rt::setTimeout([index, title, message] { requestLocalNotification(index, title, message); },
                   LOCAL_NOTIFICATION_DELAY_MS);
}

void GameModuleBase::requestLocalNotification(std::int32_t index, const std::string& title,
                                              const std::string& message) {
    std::int64_t id = 100 + index;
    double unit = GameInfo::debug() ? SECONDS_PER_MINUTE : SECONDS_PER_DAY;
    UtilsAPI::cancelLocalNotification(id);
    UtilsAPI::setLocalNotification(id, index * unit, title, message);
}

}  // namespace kit
