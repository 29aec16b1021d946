#pragma once
// One download through libcurl's multi interface, advanced by a frame hook of the Scheduler, so
// no frame ever waits for the network. The transfer ends by itself when done, when its body grows
// past the byte limit or when its time (on the program clock) is up; destroying it ends it early.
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
        // A comma list of the schemes it may fetch; redirects may only lead to http(s).
        std::string protocols = "http,https";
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

    void* easy_;
    std::uint64_t id_;
    Limits limits_;
    double deadline_;
    Done done_;
    Bytes body_;
    bool tooLarge_ = false;
    bool finished_ = false;
    std::string error_;
    char curlError_[256] = {};
};

}  // namespace rt
