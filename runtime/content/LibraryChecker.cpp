#include "runtime/content/LibraryChecker.h"

#include <algorithm>
#include <map>

#include "runtime/content/NameHint.h"

namespace rt {

namespace {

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
            if (s.kind == SymbolKind::Picture) file(s, {".png"}, "a PNG picture");
            else if (s.kind == SymbolKind::Sound && !s.file.empty()) file(s, {".wav", ".ogg"}, "a WAV or OGG sound");
            else placements(s);
        }
        for (const auto& s : lib_.symbols) cycleFrom(s);
    }

private:
    void file(const SymbolDefinition& s, std::initializer_list<std::string_view> types, const char* what) {
        if (s.file.empty()) return;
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

    // Depth-first over the placements; a symbol met again on the current path contains itself.
    void cycleFrom(const SymbolDefinition& s) {
        if (state_[s.name] != Unvisited) return;
        state_[s.name] = OnPath;
        path_.push_back(s.name);
        for (const auto& frame : s.frames)
            for (const auto& p : frame.children) {
                const SymbolDefinition* child = p.symbol.empty() ? nullptr : lib_.find(p.symbol);
                if (!child) continue;
                if (state_[child->name] == OnPath) reportCycle(s, p, child->name);
                else cycleFrom(*child);
            }
        path_.pop_back();
        state_[s.name] = Done;
    }

    void reportCycle(const SymbolDefinition& s, const Placement& p, const std::string& again) {
        std::string chain;
        auto start = std::find(path_.begin(), path_.end(), again);
        for (auto it = start; it != path_.end(); ++it) chain += *it + " > ";
        problems_.add(s.name, p.pointer + "/symbol", "symbol contains itself: " + chain + again);
    }

    enum State { Unvisited, OnPath, Done };
    const LibraryDefinition& lib_;
    const std::vector<std::string>& artFiles_;
    ContentProblems& problems_;
    std::vector<std::string> names_;
    std::map<std::string, State> state_;
    std::vector<std::string> path_;
};

}  // namespace

void checkLibrary(const LibraryDefinition& lib, const std::vector<std::string>& artFiles, ContentProblems& problems) {
    Checker(lib, artFiles, problems).run();
}

}  // namespace rt
