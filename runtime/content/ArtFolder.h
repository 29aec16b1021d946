#pragma once
// The art of a folder on disk, read into memory: every file under it, by its path relative to
// the folder. Lets a library be checked or looked at before it is built into a content file.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "runtime/content/EmbeddedArt.h"
#include "runtime/core/Value.h"

namespace rt {

class ArtFolder {
public:
    // `library`: the library document, which stands as "library.json" whatever its name; the
    // other files are those of its folder and, when given, of `rendered`: the folder the build
    // renders the art's sounds into (the RENDERED_SOUNDS of cmake/ContentFile.cmake), whose
    // files stand as if they were in the art folder. Throws std::runtime_error when it cannot
    // be read.
    explicit ArtFolder(const std::string& library, const std::string& rendered = "");
    ArtFolder(const ArtFolder&) = delete;
    ArtFolder& operator=(const ArtFolder&) = delete;

    const EmbeddedArt& art() const { return art_; }

private:
    void add(const std::filesystem::path& folder, const std::filesystem::path& doc);

    std::vector<std::pair<std::string, Bytes>> files_;
    std::vector<EmbeddedFile> table_;
    EmbeddedArt art_;
};

}  // namespace rt
