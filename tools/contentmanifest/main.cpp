// contentmanifest: lists content files in the manifest beside them with their sizes and hashes,
// so that the loader maps them (the build runs it on every content file it makes).
//
//   contentmanifest FILE...
//
// Exit status: 0 when every file is listed, 2 for a wrong command line or a file or manifest
// that cannot be read or written.
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "runtime/content/ContentManifest.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: contentmanifest FILE...\n";
        return 2;
    }
    try {
        for (int i = 1; i < argc; ++i) {
            std::filesystem::path file = std::filesystem::absolute(argv[i]);
            rt::ContentManifest::record(file.parent_path(), file.filename().string(), rt::ContentManifest::entryOf(file));
        }
    } catch (const std::exception& e) {
        std::cerr << "contentmanifest: " << e.what() << '\n';
        return 2;
    }
    return 0;
}
