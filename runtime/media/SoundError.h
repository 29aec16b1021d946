#pragma once
#include <stdexcept>
#include <string>

namespace rt {

// Sound content that cannot be read: undecodable bytes or a malformed synthesis recipe.
class SoundError : public std::runtime_error {
public:
    explicit SoundError(const std::string& message) : std::runtime_error(message) {}
    SoundError(const std::string& message, std::string pointer, std::string problem)
        : std::runtime_error(message), pointer_(std::move(pointer)), problem_(std::move(problem)) {}

    // For a recipe read from JSON: where the fault is (a JSON pointer into the recipe, "" for the
    // whole recipe) and the fault alone, so a caller can place it in the document around it.
    const std::string& pointer() const { return pointer_; }
    const std::string& problem() const { return problem_; }

private:
    std::string pointer_;
    std::string problem_;
};

}  // namespace rt
