#pragma once
// A button with a badge on a 512 x 375 stage, a pointer, a recording host, and a log of the pointer
// events that reach the button's own listeners and the stage.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/input/PointerDriver.h"
#include "src/property/PropertyManager.h"
#include "tests/src/api/RecordingHost.h"

namespace getfreetest {

using Strings = std::vector<std::string>;

inline std::shared_ptr<rt::Sprite> box(double x, double y, double w, double h) {
    auto s = rt::Sprite::create();
    s->graphics().beginFill(0x33aa55);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

class GetFreeScene : public ::testing::Test {
protected:
    void SetUp() override {
        testing_host::freshRun();
        stage->addChild(button);
        button->addChild(badge);
        for (const char* type : {rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_UP, rt::MouseEvent::CLICK}) {
            button->addEventListener(type, [this](rt::Event& e) { heard.push_back(e.type()); });
            stage->addEventListener(type, [this](rt::Event& e) { onStage.push_back(e.type()); });
        }
    }
    void TearDown() override {
        kit::PropertyManager::dispose();
        testing_host::freshRun();
    }

    // Each tap starts a fresh log of what was heard.
    void tapButton() { tap(130, 120, 130, 120); }
    void tap(double x, double y, double releaseX, double releaseY) {
        heard.clear();
        onStage.clear();
        pointer.press(x, y);
        pointer.release(releaseX, releaseY);
    }

    int sent(const std::string& name) const {
        int n = 0;
        for (const auto& m : host.received) n += m.name == name;
        return n;
    }
    int adsAsked() const { return sent("LUMIVO_SHOW_EMBED_UI_AD"); }
    // The analytics keys sent, in order, each with its data and flag checked.
    Strings tracked() const {
        Strings keys;
        for (const auto& m : host.received) {
            if (m.name != "LUMIVO_GOOGLE_ANALYTICS") continue;
            EXPECT_TRUE(m.argument["data"].isNone());
            EXPECT_TRUE(m.argument["toHXKit"].asBool());
            keys.push_back(m.argument["key"].asText());
        }
        return keys;
    }

    testing_host::RecordingHost host;
    std::shared_ptr<rt::Stage> stage = rt::Stage::create(512, 375);
    rt::PointerDriver pointer{stage};
    // The button covers (100, 100)-(200, 160); the badge sits on its top left corner.
    std::shared_ptr<rt::Sprite> button = box(100, 100, 100, 60);
    std::shared_ptr<rt::Sprite> badge = box(0, 0, 40, 40);
    Strings heard, onStage;
};

inline const Strings WHOLE_TAP{rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_UP, rt::MouseEvent::CLICK};
inline const Strings RELEASE_AND_CLICK{rt::MouseEvent::MOUSE_UP, rt::MouseEvent::CLICK};

}  // namespace getfreetest
