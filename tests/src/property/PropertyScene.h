#pragma once
// A design stage of 512 x 375 with a pointer, a recording sound output and art to attach
// properties to.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/core/Scheduler.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/PointerDriver.h"
#include "src/layout/GameInfo.h"
#include "src/layout/GameInfo_internal.h"
#include "src/property/PropertyManager.h"
#include "tests/runtime/media/SoundTestSupport.h"
#include "tests/support/DeviceScreen.h"

namespace propertytest {

template <class Art>
void paint(Art& art, double x, double y, double w, double h) {
    art.graphics().beginFill(0x3366ff);
    art.graphics().drawRect(0, 0, w, h);
    art.graphics().endFill();
    art.setX(x);
    art.setY(y);
}

inline std::shared_ptr<rt::Sprite> box(const std::string& name, double x, double y, double w, double h) {
    auto s = rt::Sprite::create();
    s->setName(name);
    paint(*s, x, y, w, h);
    return s;
}

// A timeline clip of `frames` empty frames, painted as a box.
inline std::shared_ptr<rt::MovieClip> clip(const std::string& name, int frames, double x, double y, double w, double h) {
    auto timeline = std::make_shared<rt::Timeline>();
    timeline->frames.resize(frames);
    auto c = rt::MovieClip::create(timeline);
    c->setName(name);
    paint(*c, x, y, w, h);
    return c;
}

class PropertyScene : public soundtest::RecordingTest {
protected:
    void TearDown() override {
        kit::PropertyManager::dispose();
        RecordingTest::TearDown();
    }

    // How often a sound of that name started.
    int plays(const std::string& sound) const {
        int n = 0;
        for (const auto& e : backend->log()) n += e.action == soundtest::Action::PLAY && e.sound == sound;
        return n;
    }
    void advance(double ms) { clock.advance(ms); }
    // Measures the device afresh: an Android screen of w x h pixels showing the design stage.
    void useScreen(double w, double h) { testsupport::useScreen(stage, {.width = w, .height = h}); }

    std::shared_ptr<rt::Stage> stage = rt::Stage::create(512, 375);
    rt::PointerDriver pointer{stage};
};

}  // namespace propertytest
