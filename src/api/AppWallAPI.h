#pragma once
// Host messages of the host's app wall.
#include "runtime/core/Value.h"

namespace kit {

class AppWallAPI {
public:
    static void showLogo();
    static void hideLogo();
    static void open();
    // The host's answer unchanged (a list of records with an "icon" address each), or none.
    static rt::Value getData();
};

}  // namespace kit
