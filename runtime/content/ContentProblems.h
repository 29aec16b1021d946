#pragma once
#include <string>
#include <vector>

#include "runtime/content/ContentProblem.h"

namespace rt {

// Collects the problems of one content file as they are found, so that a check reports all of them.
class ContentProblems {
public:
    explicit ContentProblems(std::string file) : file_(std::move(file)) {}

    void add(std::string symbol, std::string where, std::string message) {
        list_.push_back({file_, std::move(symbol), std::move(where), std::move(message)});
    }
    const std::vector<ContentProblem>& list() const { return list_; }
    bool empty() const { return list_.empty(); }
    // Throws ContentError with every problem when there is any.
    void throwIfAny() const;

private:
    std::string file_;
    std::vector<ContentProblem> list_;
};

}  // namespace rt
