#pragma once
// What levels and smart games tell the framework. Content never calls the host or the screens
// itself: it dispatches one of these on itself and lets it bubble up to the holder that loaded it.
#include <memory>
#include <string>

#include "runtime/core/Event.h"
#include "runtime/core/Value.h"

namespace kit {

class GameEvent : public rt::Event {
public:
    static constexpr const char* LEVEL_START = "ge_levelStart";
    static constexpr const char* LEVEL_COMPLETE = "ge_levelComplete";
    static constexpr const char* LEVEL_PRE_COMPLETE = "ge_levelPreComplete";
    static constexpr const char* LEVEL_QUIT = "ge_levelQuit";
    static constexpr const char* LEVEL_GO_HOME = "ge_levelGoHome";
    static constexpr const char* LEVEL_RESET = "ge_levelReset";
    static constexpr const char* NEXT_LEVEL = "ge_nextLevel";
    static constexpr const char* SMART_GAME_START = "ge_smartGameStart";
    static constexpr const char* SMART_GAME_EXIT = "ge_smartGameExit";
    static constexpr const char* SMART_GAME_SUCCESS = "ge_smartGameSuccess";
    static constexpr const char* SMART_GAME_FAIL = "ge_smartGameFail";
    static constexpr const char* HXKIT_VIDEO_AD_SHOW = "hxkit_videoAdShow";
    static constexpr const char* HXKIT_VIDEO_AD_CLOSE = "hxkit_videoAdClose";
    static constexpr const char* HXKIT_INTERSITIAL_AD_SHOW = "hxkit_intersitialAdShow";
    static constexpr const char* HXKIT_INTERSITIAL_AD_CLOSE = "hxkit_intersitialAdClose";

    explicit GameEvent(std::string type, rt::Value data = {}, bool bubbles = true, bool cancelable = true);

    const rt::Value& data() const { return data_; }

    std::unique_ptr<rt::Event> clone() const override;

private:
    rt::Value data_;
};

}  // namespace kit
