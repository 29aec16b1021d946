#pragma once
// The random player let loose on the real game: from the title screen through the level select
// into a level (or any level), a few hundred gestures, the invariants checked after each one, and
// then the level's script must still finish it.
//
// Which runs: RANDOM_PLAY_SEEDS seeds (3 by default) from RANDOM_PLAY_FIRST_SEED (1), each of
// RANDOM_PLAY_STEPS gestures (200). RANDOM_PLAY_SEED=S plays seed S alone, as a failure names it.
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace randomplay {

struct Run {
    std::string file;  // the level content file played, or "" for all of them from the screens
    std::uint32_t seed = 0;
};

// How a run is named in test listings.
inline void PrintTo(const Run& run, std::ostream* out) {
    *out << (run.file.empty() ? "the screens" : run.file) << " with seed " << run.seed;
}

inline std::uint32_t fromEnvironment(const char* name, std::uint32_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : fallback;
}

inline std::vector<std::uint32_t> seeds() {
    if (std::getenv("RANDOM_PLAY_SEED")) return {fromEnvironment("RANDOM_PLAY_SEED", 1)};
    std::uint32_t first = fromEnvironment("RANDOM_PLAY_FIRST_SEED", 1), count = fromEnvironment("RANDOM_PLAY_SEEDS", 3);
    std::vector<std::uint32_t> out;
    for (std::uint32_t s = first; s < first + count; ++s) out.push_back(s);
    return out;
}

inline int steps() { return static_cast<int>(fromEnvironment("RANDOM_PLAY_STEPS", 200)); }

}  // namespace randomplay
