#include "levels/qk001/遥控器动画_40.h"

namespace qk001 {

void 遥控器动画_40::attachTo(rt::MovieClip& clip) {
    // The clip owns its actions, so they never outlive it.
    rt::MovieClip* tank = &clip;
    clip.addFrameScript(1, [tank] { tank->stop(); });
    clip.addFrameScript(STOP_PLAY_FRAME, [tank] { tank->dispatchEvent(rt::Event(STOP_PLAY)); });
    clip.addFrameScript(LAST_FRAME, [tank] { tank->stop(); });
}

}  // namespace qk001
