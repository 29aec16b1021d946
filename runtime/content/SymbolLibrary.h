#pragma once
// The symbols of one program or content file, by name. The whole library is read and checked
// when it is opened; afterwards every symbol it names can be made.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/content/ContentProblems.h"
#include "runtime/content/EmbeddedArt.h"
#include "runtime/content/LibraryDefinition.h"

namespace rt {

class SymbolLibrary {
public:
    // Throws ContentError listing every problem of the art. `file` names it in messages
    // ("swfs/QK_001.so"). Nothing of the art's bytes is kept: the image holding them may go.
    SymbolLibrary(std::string file, const EmbeddedArt& art);
    ~SymbolLibrary();
    SymbolLibrary(const SymbolLibrary&) = delete;
    SymbolLibrary& operator=(const SymbolLibrary&) = delete;

    // Every problem of the art, without throwing (for the validator).
    static std::vector<ContentProblem> check(const std::string& file, const EmbeddedArt& art);

    // The main program's library; opened once, before any of its symbols is asked for.
    static SymbolLibrary& program();
    static void openProgram(const EmbeddedArt& art, std::string file = "program");

    const std::string& file() const { return file_; }
    bool has(std::string_view name) const { return lib_->find(name) != nullptr; }
    std::vector<std::string> names() const;
    // Throws ContentError for a name the library does not have.
    const SymbolDefinition& definition(std::string_view name) const;

private:
    static std::shared_ptr<const LibraryDefinition> read(const EmbeddedArt& art, ContentProblems& problems);

    std::string file_;
    std::shared_ptr<const LibraryDefinition> lib_;
};

}  // namespace rt
