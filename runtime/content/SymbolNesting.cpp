#include "runtime/content/SymbolNesting.h"

#include <algorithm>
#include <set>

#include "runtime/content/LibraryLimits.h"

namespace rt {

namespace {

using namespace library_limits;

// Counts of objects beyond any limit stay large without overflowing.
constexpr std::size_t COUNT_CAP = std::size_t{1} << 48;

// How a made symbol stands: how many symbols deep it goes and how many objects it is made of.
struct Extent {
    int depth = 1;
    std::size_t objects = 1;
    bool faulty = false;  // too deep or too large, here or in what it places
};

// Where the walk stands in one symbol: its placements are visited frame by frame.
struct Cursor {
    explicit Cursor(std::size_t s) : symbol(s) {}
    std::size_t symbol;
    std::size_t frame = 0, child = 0;
    std::size_t frameObjects = 0;
    Extent extent;
    const Placement* deepest = nullptr;
};

class NestingCheck {
public:
    NestingCheck(const LibraryDefinition& lib, ContentProblems& problems)
        : lib_(lib), problems_(problems), state_(lib.symbols.size(), Unvisited), extents_(lib.symbols.size()) {}

    // Depth first without recursion: a library may nest its symbols far deeper than a stack would take.
    void run() {
        for (std::size_t root = 0; root < lib_.symbols.size(); ++root) {
            if (state_[root] != Unvisited) continue;
            enter(root);
            while (!path_.empty()) step();
        }
    }

private:
    enum State { Unvisited, OnPath, Done };

    void enter(std::size_t symbol) {
        state_[symbol] = OnPath;
        path_.emplace_back(symbol);
    }

    // Takes the next placement of the innermost symbol, or finishes the symbol.
    void step() {
        Cursor& at = path_.back();
        const auto& frames = lib_.symbols[at.symbol].frames;
        if (at.frame == frames.size()) return leave();
        const auto& children = frames[at.frame].children;
        if (at.child == children.size()) {
            at.extent.objects = std::max(at.extent.objects, std::min(1 + at.frameObjects, COUNT_CAP));
            at.frameObjects = 0;
            ++at.frame, at.child = 0;
            return;
        }
        const Placement& p = children[at.child];
        const SymbolDefinition* placed = p.symbol.empty() ? nullptr : lib_.find(p.symbol);
        if (placed && placed->kind != SymbolKind::Sound) {
            std::size_t index = lib_.byName.find(p.symbol)->second;
            if (state_[index] == Unvisited) return enter(index);  // this placement is taken again once it is done
            if (state_[index] == OnPath) reportCycle(p, index);
            else take(at, p, extents_[index]);
        } else {
            at.frameObjects = std::min(at.frameObjects + 1, COUNT_CAP);
        }
        ++at.child;
    }

    void take(Cursor& at, const Placement& p, const Extent& placed) {
        at.frameObjects = std::min(at.frameObjects + placed.objects, COUNT_CAP);
        at.extent.faulty = at.extent.faulty || placed.faulty;
        if (placed.depth + 1 > at.extent.depth) at.extent.depth = placed.depth + 1, at.deepest = &p;
    }

    void leave() {
        Cursor done = path_.back();
        path_.pop_back();
        const SymbolDefinition& s = lib_.symbols[done.symbol];
        if (!done.extent.faulty && done.extent.depth > MAX_NESTING) {
            problems_.add(s.name, done.deepest->pointer + "/symbol",
                          "holds symbols " + std::to_string(done.extent.depth) + " deep through '" +
                              done.deepest->symbol + "', more than " + std::to_string(MAX_NESTING) +
                              "; place fewer symbols inside one another");
            done.extent.faulty = true;
        }
        if (!done.extent.faulty && done.extent.objects > MAX_OBJECTS) {
            problems_.add(s.name, s.pointer,
                          "would be made of " + std::to_string(done.extent.objects) + " display objects, more than " +
                              std::to_string(MAX_OBJECTS) + "; it places the same symbols too often");
            done.extent.faulty = true;
        }
        state_[done.symbol] = Done;
        extents_[done.symbol] = done.extent;
    }

    // A symbol met again on the current path contains itself. The frames a keyframe spans repeat
    // its placements, so each placement is reported once.
    void reportCycle(const Placement& p, std::size_t again) {
        if (!reported_.insert(p.pointer).second) return;
        std::string chain;
        auto start = std::find_if(path_.begin(), path_.end(), [&](const Cursor& c) { return c.symbol == again; });
        for (auto it = start; it != path_.end(); ++it) chain += lib_.symbols[it->symbol].name + " > ";
        problems_.add(lib_.symbols[path_.back().symbol].name, p.pointer + "/symbol",
                      "symbol contains itself: " + chain + lib_.symbols[again].name);
    }

    const LibraryDefinition& lib_;
    ContentProblems& problems_;
    std::vector<State> state_;
    std::vector<Extent> extents_;
    std::vector<Cursor> path_;
    std::set<std::string> reported_;
};

}  // namespace

void checkNesting(const LibraryDefinition& lib, ContentProblems& problems) { NestingCheck(lib, problems).run(); }

}  // namespace rt
