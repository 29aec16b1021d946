/*
 * Goes through the symbols of a library and adds a problem for each art file or placed symbol that
 * does not fit, then has the nesting checked. Nothing is thrown or changed here: the outcome is
 * what was added to the caller's problems. A name that is not found is reported with a hint made
 * from the known names.
 */
#include "runtime/content/LibraryChecker.h"

#include <algorithm>

#include "runtime/content/NameHint.h"
#include "runtime/content/SymbolNesting.h"

namespace rt {

namespace {

// Compares from the last character backwards. Only s is lowered, so tail must be given in lower
// case: "CAT.PNG" ends with ".png".
bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && std::equal(tail.rbegin(), tail.rend(), s.rbegin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

class Checker {
public:
    Checker(const LibraryDefinition& lib, const std::vector<std::string>& artFiles, ContentProblems& problems)
        : lib_(lib), artFiles_(artFiles), problems_(problems) {
        for (const auto& s : lib.symbols) names_.push_back(s.name);
    }

    void run() {
        for (const auto& s : lib_.symbols) {
            // A sound without a file goes on to placements, like the kinds that are neither
            // picture nor sound.
            if (s.kind == SymbolKind::Picture) file(s, {".png"}, "a PNG picture");
            else if (s.kind == SymbolKind::Sound && !s.file.empty()) file(s, {".wav", ".ogg"}, "a WAV or OGG sound");
            else placements(s);
        }
        // Runs once for the whole library, even when the loop found problems, so both sorts end up
        // in one report.
        checkNesting(lib_, problems_);
    }

private:
    void file(const SymbolDefinition& s, std::initializer_list<std::string_view> types, const char* what) {
        if (s.file.empty()) return;
        // The type is tested first, so a file gets at most one problem. Case is ignored only in
        // the extension: "Cat.PNG" passes as a picture but must stand in the art files spelt
        // exactly so.
        if (std::none_of(types.begin(), types.end(), [&](std::string_view t) { return endsWith(s.file, t); }))
            problems_.add(s.name, s.pointer + "/file", "'" + s.file + "' is not " + what);
        else if (std::find(artFiles_.begin(), artFiles_.end(), s.file) == artFiles_.end())
            problems_.add(s.name, s.pointer + "/file",
                          "art file '" + s.file + "' is not in the content (" + nameHint(s.file, artFiles_) + ")");
    }

    void placements(const SymbolDefinition& s) {
        for (std::size_t f = 0; f < s.frames.size(); ++f)
            for (const auto& p : s.frames[f].children) {
                if (p.symbol.empty()) continue;
                const SymbolDefinition* target = lib_.find(p.symbol);
                if (!target)
                    problems_.add(s.name, p.pointer + "/symbol",
                                  "unknown symbol '" + p.symbol + "' (" + nameHint(p.symbol, names_) + ")");
                else if (target->kind == SymbolKind::Sound)
                    problems_.add(s.name, p.pointer + "/symbol", "'" + p.symbol + "' is a sound and cannot be placed");
            }
    }

    const LibraryDefinition& lib_;
    const std::vector<std::string>& artFiles_;
    ContentProblems& problems_;
    std::vector<std::string> names_;
};

}  // namespace

void checkLibrary(const LibraryDefinition& lib, const std::vector<std::string>& artFiles, ContentProblems& problems) {
    Checker(lib, artFiles, problems).run();
}

}  // namespace rt
