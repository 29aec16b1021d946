// In a level's test program, the level's art stands in for the content file's own library, so
// that code of the level compiled into the test (its sound registry) finds its symbols.
#include "runtime/content/ArtFolder.h"
#include "runtime/content/ContentEntry.h"
#include "runtime/content/SymbolLibrary.h"

rt::SymbolLibrary& rt::contentLibrary() {
    static const rt::ArtFolder folder(LEVEL_ART, LEVEL_SOUNDS);
    static rt::SymbolLibrary library(LEVEL_ART, folder.art());
    return library;
}
