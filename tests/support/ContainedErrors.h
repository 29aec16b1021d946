#pragma once
// Contained is not silent: every error that the runtime contains while a test runs (a level's
// failing handler, a program error the frame survived) fails that test when it ends, unless the
// test takes it. A test that provokes errors on purpose takes them and checks what they were.
#include <ostream>
#include <string>
#include <vector>

namespace testsupport {

struct ContainedError {
    std::string where;  // "the program" or the content file's address
    std::string message;
    bool operator==(const ContainedError&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ContainedError& e) {
    return out << "error in " << e.where << ": " << e.message;
}

// The errors contained since the test began and not yet taken, oldest first; taken, they are expected.
std::vector<ContainedError> takeContainedErrors();

}  // namespace testsupport
