/*
 * Builds one exception message from a list of problems.
 */
#include "runtime/content/ContentError.h"

namespace rt {

namespace {
std::string joined(const std::vector<ContentProblem>& problems) {
    std::string text;
    for (const auto& p : problems) {
        if (!text.empty()) text += '\n';
        text += p.describe();
    }
    return text;
}
}  // namespace

// The base class is initialised first, so the message is made before `problems` is moved away.
ContentError::ContentError(std::vector<ContentProblem> problems)
    : std::runtime_error(joined(problems)), problems_(std::move(problems)) {}

}  // namespace rt
