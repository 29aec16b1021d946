#pragma once
// What the `game` executable does with its options: the platform settings, the host library, the
// stage, then a window with the main loop or a headless run that ends in a PNG.
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "runtime/app/GameOptions.h"
#include "runtime/display/Stage.h"
#include "runtime/system/SystemSettings.h"

namespace rt {

class GameApp {
public:
    // The program that runs on the stage.
    struct Program {
        std::string title;
        std::string appId;    // names the default storage folder
        double designWidth;   // the design stage, in units
        double designHeight;
        // Puts the program on the stage; runs once, before the first frame.
        std::function<void(const std::shared_ptr<Stage>&)> start;
    };

    // Returns the process's exit status; a failure is one line on `err`.
    static int run(const GameOptions& options, const Program& program, std::ostream& err);
    // The platform settings the options ask for (the settings file first, the flags over it).
    static SystemSettings systemSettings(const GameOptions& options, const Program& program);

private:
    static int runHeadless(const GameOptions& options, const std::shared_ptr<Stage>& stage);
    static int runWindow(const GameOptions& options, const Program& program, const std::shared_ptr<Stage>& stage);
};

}  // namespace rt
