#include "src/MainLibrary.h"

namespace kit {

const rt::SymbolLibrary& MainLibrary::library() {
    // Opened by the first caller; a failed opening is tried again by the next one.
    static const bool opened = [] {
        rt::SymbolLibrary::openProgram(rt::embeddedArt(), FILE);
        return true;
    }();
    (void)opened;
    return rt::SymbolLibrary::program();
}

}  // namespace kit
