#pragma once
#include <stdexcept>

namespace rt {

// Sound content that cannot be read: undecodable bytes or a malformed synthesis recipe.
class SoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rt
