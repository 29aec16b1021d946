#pragma once
#include <stdexcept>

namespace rt {

// A store or file of the storage folder that could not be used; nothing was lost or replaced.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rt
