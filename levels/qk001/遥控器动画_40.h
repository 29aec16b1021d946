#pragma once
// The fish tank's timeline in the tank panel: it stands still on frame 1, says "stopPlay" on
// itself when it reaches frame 32 and plays on unless a listener stops it, and stops on frame 65.
// Its label "good" starts the part that ends there. The library makes the clip; this gives it
// the timeline's actions.
#include "runtime/display/MovieClip.h"

namespace qk001 {

class 遥控器动画_40 {
public:
    static constexpr const char* STOP_PLAY = "stopPlay";
    static constexpr int STOP_PLAY_FRAME = 32;
    static constexpr int LAST_FRAME = 65;
    static constexpr const char* GOOD = "good";

    遥控器动画_40() = delete;
    static void attachTo(rt::MovieClip& clip);
};

}  // namespace qk001
