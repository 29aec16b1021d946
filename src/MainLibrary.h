#pragma once
// The main program's own symbols (shared pictures, sounds, the module loading screen), built into
// the framework library from assets/ and opened on first use.
#include "runtime/content/SymbolLibrary.h"

namespace kit {

class MainLibrary {
public:
    // How the library is named in the messages of bad art and unknown symbols.
    static constexpr const char* FILE = "libgame.so (assets)";

    // Throws rt::ContentError when the built-in art is malformed.
    static const rt::SymbolLibrary& library();
};

}  // namespace kit
