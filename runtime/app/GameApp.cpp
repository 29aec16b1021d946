/*
 * Turns parsed options into a running program: settings first, then the host library, the stage,
 * the program's start, and finally a headless run or a window loop. The result is a process exit
 * status. Standard exceptions thrown on the way, in either kind of run, end in run() as one error
 * line and status 1.
 */
#include "runtime/app/GameApp.h"

#include <SDL.h>

#include <stdexcept>

#include "runtime/app/HeadlessHarness.h"
#include "runtime/app/MainLoop.h"
#include "runtime/app/SdlPointerBridge.h"
#include "runtime/app/Window.h"
#include "runtime/system/HostSlot.h"
#include "runtime/system/SystemServices.h"
#include "runtime/system/SystemSettingsFile.h"

namespace rt {

SystemSettings GameApp::systemSettings(const GameOptions& o, const Program& program) {
    SystemSettings s;
    s.appId = program.appId;
    s.appName = program.title;
    // The file comes after the program's id and title, so it can replace them, and before the
    // flags, which then win where they were given.
    if (o.settingsFile) SystemSettingsFile::apply(*o.settingsFile, s);
    DeviceSettings& d = s.device;
    if (o.dataDir) s.dataDir = *o.dataDir;
    if (o.os) d.os = o.os;
    if (o.dpi) d.dpi = o.dpi;
    if (o.language) d.language = o.language;
    // The window is the emulated screen.
    d.screenWidth = d.windowWidth = o.screenWidth;
    // Screen size has a default in the options, so these lines overwrite a size from the settings
    // file even when no --screen was given.
    d.screenHeight = d.windowHeight = o.screenHeight;
    return s;
}

int GameApp::run(const GameOptions& options, const Program& program, std::ostream& err) {
    try {
        // Services are configured before the host library loads and before start runs, so both
        // find the chosen settings in place.
        SystemServices::instance().configure(systemSettings(options, program));
        if (options.hostLibrary) loadHostLibrary(*options.hostLibrary);
        auto stage = Stage::create(program.designWidth, program.designHeight);
        stage->setScreenSize(options.screenWidth, options.screenHeight);
        if (program.start) program.start(stage);
        return options.headlessFrames ? runHeadless(options, stage) : runWindow(options, program, stage);
    } catch (const std::exception& e) {
        err << "game: " << e.what() << "\n";
        return 1;
    }
}

int GameApp::runHeadless(const GameOptions& options, const std::shared_ptr<Stage>& stage) {
    HeadlessHarness harness(stage, options.screenWidth, options.screenHeight);
    harness.runFrames(*options.headlessFrames);
    harness.capture(options.pngPath);
    return 0;
}

int GameApp::runWindow(const GameOptions& options, const Program& program, const std::shared_ptr<Stage>& stage) {
    Window window(program.title, options.screenWidth, options.screenHeight);
    StageRenderer renderer(stage, options.screenWidth, options.screenHeight);
    PointerInput input(stage);
    SdlPointerBridge pointer(input, options.screenWidth, options.screenHeight, renderer.scaleX(), renderer.scaleY());
    SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    MainLoop(window, renderer, [&](const SDL_Event& e) {
        // Keep handle() on the left: it must see the event even when no hand cursor could be
        // created, and short-circuiting would skip it otherwise.
        if (pointer.handle(e) && hand) SDL_SetCursor(input.overHandCursor() ? hand : SDL_GetDefaultCursor());
    }).run();
    if (hand) SDL_FreeCursor(hand);
    return 0;
}

}  // namespace rt
