#pragma once
// Where the shell reads the game's configuration. The entry class copies the game's own tables in
// at start-up; every screen only reads them afterwards.
#include <cstdint>
#include <memory>
#include <optional>

#include "runtime/core/Value.h"

namespace kit {

class MainBase;

class GameConfigBase {
public:
    GameConfigBase() = delete;

    // Level entries: records with "swf" (the content file; an entry without it registers no level
    // but keeps its number) and an optional boolean "enabled" (false: opens after the level before).
    inline static rt::ValueList LEVELS;
    // Smart-game entries: records with "name" and "swf"; none when the game has no smart games.
    inline static std::optional<rt::ValueList> SMART_GAMES;
    inline static std::int32_t LEVELS_LAYOUT_TYPE = 1;
    inline static bool SHOW_LEVEL_TIP = true;

private:
    friend class GameConfigBase_internal;
    inline static std::weak_ptr<MainBase> gameMain_;
};

}  // namespace kit
