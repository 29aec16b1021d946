#pragma once
// Opens an address in the desktop's browser or store: the opener program (xdg-open) is spawned
// with the address as its one argument, never through a shell. Only addresses of the allowed
// schemes (web and store links) are handed over. Finished openers are reaped on later frames.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

class AddressOpener {
public:
    AddressOpener(std::string program, std::vector<std::string> schemes);
    ~AddressOpener();
    AddressOpener(const AddressOpener&) = delete;
    AddressOpener& operator=(const AddressOpener&) = delete;

    // Throws std::invalid_argument for an address of another scheme or with spaces or control
    // characters, std::runtime_error when the opener cannot be started. Returns its process id.
    pid_t open(const std::string& address);

    // The scheme, lower-cased, when `address` is an openable address; empty otherwise.
    std::string schemeOf(const std::string& address) const;
    const std::vector<std::string>& schemes() const { return schemes_; }

private:
    void reap();

    std::string program_;
    std::vector<std::string> schemes_;
    std::vector<pid_t> children_;
    std::uint64_t hook_ = 0;
};

}  // namespace rt
