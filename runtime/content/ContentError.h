#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/content/ContentProblem.h"

namespace rt {

// Bad content: a malformed library, a dangling reference, an unknown symbol name, a broken
// picture. The message lists every problem, one a line.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(std::vector<ContentProblem> problems);
    explicit ContentError(ContentProblem problem) : ContentError(std::vector<ContentProblem>{std::move(problem)}) {}

    const std::vector<ContentProblem>& problems() const { return problems_; }

private:
    std::vector<ContentProblem> problems_;
};

}  // namespace rt
