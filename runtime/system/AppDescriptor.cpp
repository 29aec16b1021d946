/*
 * Loads the descriptor's text through the size-limited file reader, turning every storage failure
 * into empty text, and works out where the descriptor lies by default.
 */
#include "runtime/system/AppDescriptor.h"

#include <SDL.h>

#include "runtime/system/AtomicFile.h"
#include "runtime/system/StorageError.h"

namespace rt {

std::string AppDescriptor::read(const std::filesystem::path& file) {
    try {
        auto bytes = AtomicFile::readIfPresent(file, MAX_BYTES);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    } catch (const StorageError&) {
        return {};
    }
}

std::filesystem::path AppDescriptor::besideExecutable() {
    char* base = SDL_GetBasePath();
    // SDL may give null here, and then the current folder serves.
    std::filesystem::path folder = base ? base : ".";
    SDL_free(base);
    return folder / DEFAULT_FILE;
}

}  // namespace rt
