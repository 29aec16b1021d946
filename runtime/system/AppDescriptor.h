#pragma once
// The app descriptor: an XML document shipped beside the game (id, version number, aspect
// ratio). Readers match patterns in its text, so it is handed out as text, not parsed.
#include <cstddef>
#include <filesystem>
#include <string>

namespace rt {

class AppDescriptor {
public:
    static constexpr const char* DEFAULT_FILE = "application.xml";
    // A descriptor is a few kilobytes; a larger file is no descriptor.
    static constexpr std::size_t MAX_BYTES = std::size_t(1) << 20;

    // The whole text; a missing, unreadable or larger file reads as empty text.
    static std::string read(const std::filesystem::path& file);
    // The default place: DEFAULT_FILE in the folder of the running executable.
    static std::filesystem::path besideExecutable();
};

}  // namespace rt
