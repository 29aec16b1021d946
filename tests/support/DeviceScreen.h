#pragma once
// Measures the device afresh for a test: the 512 x 375 design stage shown on a screen of the
// given size, which stretches it on each axis separately, as a phone or tablet does.
#include <memory>
#include <string>

#include "runtime/display/Stage.h"
#include "src/layout/DeviceFacts.h"
#include "src/layout/GameInfo.h"
#include "src/layout/GameInfo_internal.h"

namespace testsupport {

struct Screen {
    double width = 512, height = 375;
    double dpi = 96;
    std::string os = "Android";
    // The app descriptor asks for portrait, so that the screen is measured upright.
    bool portrait = false;
    int designWidth = 512, designHeight = 375;
};

inline void useScreen(const std::shared_ptr<rt::Stage>& stage, const Screen& screen) {
    kit::GameInfo_internal::reset();
    kit::DeviceFacts facts;
    facts.osString = screen.os;
    facts.dpi = screen.dpi;
    facts.fullScreenWidth = screen.width;
    facts.fullScreenHeight = screen.height;
    if (screen.portrait) facts.appDescriptor = "<id>a</id><aspectRatio>portrait</aspectRatio>";
    kit::GameInfo::init(stage, screen.designWidth, screen.designHeight, false, facts);
}

}  // namespace testsupport
