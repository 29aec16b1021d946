#pragma once
// One download of an http(s) address through libcurl's multi interface, advanced by a frame hook
// of the Scheduler, so no frame ever waits for the network. The transfer ends by itself when done,
// when its body grows past the byte limit or when its time is up (on the program clock, and on
// the wall clock for a program clock that stands still); destroying it ends it early. Any other
// address (a local file, a pipe, another scheme) is refused unopened, reported like a failure.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "runtime/core/Value.h"

namespace rt {

class CurlTransfer {
public:
    struct Limits {
        std::size_t maxBytes;
        double timeoutMs;
    };
    // Called once from the frame hook. It may destroy the transfer.
    using Done = std::function<void(CurlTransfer&)>;

    // Throws std::runtime_error when libcurl cannot start the transfer.
    CurlTransfer(const std::string& address, const Limits& limits, Done done);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    bool finished() const { return finished_; }
    // Empty when the whole body arrived.
    const std::string& error() const { return error_; }
    const Bytes& body() const { return body_; }

    // Transfers still running in the process.
    static std::size_t running();

private:
    friend class CurlMulti;
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self);
    void finish(std::string error);
    std::string describe(int code) const;
    void configure(const std::string& address);
    static std::string refusalOf(const std::string& address);

    void* easy_;
    std::uint64_t id_;
    Limits limits_;
    double deadline_;
    Done done_;
    Bytes body_;
    bool tooLarge_ = false;
    bool finished_ = false;
    // Why the address is not fetched at all; reported by the first poll.
    std::string refusal_;
    std::string error_;
    char curlError_[256] = {};
};

}  // namespace rt
