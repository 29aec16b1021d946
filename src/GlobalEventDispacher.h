#pragma once
// The one app-wide event source. The main program and every level content file share libgame.so,
// so the single object made here serves them all; `instance` is the only way to reach it, because
// only this class can make the token its constructor asks for.
//
// Types carried: STAGE_SNAPSHOT_START and STAGE_SNAPSHOT_END, plain events around every stage
// snapshot, so objects that must not appear in the picture can hide for its duration.
#include <memory>

#include "runtime/core/EventDispatcher.h"

namespace kit {

class GlobalEventDispacher : public rt::EventDispatcher {
    class Singleton {
        friend class GlobalEventDispacher;
        Singleton() = default;
    };

public:
    static constexpr const char* START_STAGE_SNAPSHOT = "startStageSnapshot";
    static constexpr const char* END_STAGE_SNAPSHOT = "endStageSnapshot";

    explicit GlobalEventDispacher(Singleton) {}

    static GlobalEventDispacher& instance();
};

}  // namespace kit
