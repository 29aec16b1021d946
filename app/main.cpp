// The game's entry point: options in, then the window (or a headless run) until it closes.
#include <iostream>
#include <stdexcept>

#include "MainProgram.h"
#include "runtime/app/GameApp.h"
#include "runtime/app/GameOptions.h"

int main(int argc, char** argv) {
    rt::GameOptions options;
    try {
        options = rt::GameOptions::parse(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::cerr << "game: " << e.what() << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << rt::GameOptions::usage();
        return 0;
    }
    // Every level module passes the same design size.
    const rt::GameApp::Program program{"Care Kit", "care-kit", 512, 375, startMainProgram};
    return rt::GameApp::run(options, program, std::cerr);
}
