#pragma once
// The app descriptor: an XML document shipped beside the game (id, version number, aspect
// ratio). Readers match patterns in its text, so it is handed out as text, not parsed.
#include <filesystem>
#include <string>

namespace rt {

class AppDescriptor {
public:
    static constexpr const char* DEFAULT_FILE = "application.xml";

    // The whole text; a missing or unreadable file reads as empty text.
    static std::string read(const std::filesystem::path& file);
    // The default place: DEFAULT_FILE in the folder of the running executable.
    static std::filesystem::path besideExecutable();
};

}  // namespace rt
