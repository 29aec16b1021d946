#pragma once
// The content files of a folder as the build made them: the file "manifest" beside them, one line
// a file, "<file name> <size in bytes> <BLAKE2b-256 of its bytes in hex>". A content file is code
// mapped into the program, and a truncated or damaged one crashes inside dlopen, so a file is
// mapped only when it matches its line. The build writes the lines (tools/contentmanifest).
#include <cstdint>
#include <filesystem>
#include <string>

namespace rt {

class ContentManifest {
public:
    static constexpr const char* FILE_NAME = "manifest";

    struct Entry {
        std::uintmax_t size = 0;
        std::string hash;  // lower-case hex
        bool operator==(const Entry&) const = default;
    };

    // The entry of a file as it is now. Throws std::runtime_error when it cannot be read.
    static Entry entryOf(const std::filesystem::path& file);
    // Adds or replaces the line of `name` in the manifest of `folder` (made when missing). Writers
    // running at once, as a parallel build's do, take turns. Throws std::runtime_error.
    static void record(const std::filesystem::path& folder, const std::string& name, const Entry& entry);
    // Throws std::runtime_error saying why when the file is not listed in the manifest of its
    // folder, or when its size or hash differs from its line.
    static void verify(const std::filesystem::path& file);
};

}  // namespace rt
