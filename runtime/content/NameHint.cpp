/*
 * Ranks the known names by their edit distance to the wanted one and lists the nearest in a
 * message.
 */
#include "runtime/content/NameHint.h"

#include <algorithm>
#include <numeric>

namespace rt {

namespace {

// How many names a message lists before it only gives the total.
constexpr std::size_t SHOWN = 6;

// Counts the single-character insertions, deletions and replacements between two names; case
// matters, so "cat" and "Cat" are 1 apart. One row of the table is enough, as each row needs only
// the one before.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, because the next column needs it as its diagonal.
            std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::string nameHint(std::string_view wanted, const std::vector<std::string>& names) {
    if (names.empty()) return "the library has no such symbols";
    std::vector<std::pair<std::size_t, const std::string*>> ranked;
    for (const auto& n : names) ranked.emplace_back(editDistance(wanted, n), &n);
    // Equal distances are ordered by name, which keeps the message the same whatever order the
    // names come in.
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& a, const auto& b) { return a.first != b.first ? a.first < b.first : *a.second < *b.second; });
    std::string text = "known: ";
    for (std::size_t i = 0; i < std::min(SHOWN, ranked.size()); ++i) text += (i ? ", " : "") + *ranked[i].second;
    if (ranked.size() > SHOWN) text += ", ... (" + std::to_string(ranked.size()) + " in all)";
    return text;
}

}  // namespace rt
