#pragma once
// A loopback HTTP server for picture tests: it serves the files of one folder by name ("/icon.png"
// is <folder>/icon.png; anything else is 404). It answers on the frames of the program clock, as
// the game's downloads advance, so a test only advances frames and no wall-clock time decides
// whether an answer comes before a time limit.
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "runtime/core/Scheduler.h"
#include "support/LoopbackListener.h"

class FolderServer {
public:
    explicit FolderServer(std::filesystem::path folder) : folder_(std::move(folder)) {
        listener_ = listenOnLoopback(SOCK_NONBLOCK | SOCK_CLOEXEC, port_);
        hook_ = rt::Scheduler::instance().addFrameHook(SERVE_PHASE, [this] { serve(); });
    }
    ~FolderServer() {
        rt::Scheduler::instance().removeFrameHook(hook_);
        for (auto& [fd, request] : requests_) ::close(fd);
        ::close(listener_);
    }
    FolderServer(const FolderServer&) = delete;
    FolderServer& operator=(const FolderServer&) = delete;

    std::string address(const std::string& name) const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/" + name;
    }

private:
    static constexpr int SERVE_PHASE = rt::Scheduler::ENTER_FRAME_PHASE + 10;

    void serve() {
        for (int fd; (fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;)
            requests_[fd];
        for (auto it = requests_.begin(); it != requests_.end();) {
            char chunk[4096];
            ssize_t n;
            while ((n = ::recv(it->first, chunk, sizeof chunk, 0)) > 0) it->second.append(chunk, std::size_t(n));
            bool complete = it->second.find("\r\n\r\n") != std::string::npos;
            if (!complete && n != 0) {
                ++it;
                continue;  // the rest of the request comes later
            }
            if (complete) respond(it->first, it->second);
            ::close(it->first);
            it = requests_.erase(it);
        }
    }

    void respond(int fd, const std::string& request) const {
        std::size_t start = request.find(" /");
        std::size_t end = request.find(' ', start + 1);
        std::string name = start == std::string::npos ? "" : request.substr(start + 2, end - start - 2);
        std::ifstream file(folder_ / name, std::ios::binary);
        bool found = !name.empty() && name.find('/') == std::string::npos && file;
        std::string body = found ? std::string(std::istreambuf_iterator<char>(file), {}) : "not found";
        std::string response = std::string(found ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                               "\r\nContent-Length: " + std::to_string(body.size()) +
                               "\r\nConnection: close\r\n\r\n" + body;
        // Loopback takes a test picture whole; the connection closes after it.
        ssize_t sent = ::send(fd, response.data(), response.size(), MSG_NOSIGNAL);
        (void)sent;
        ::shutdown(fd, SHUT_WR);
    }

    std::filesystem::path folder_;
    int listener_ = -1;
    int port_ = 0;
    std::uint64_t hook_ = 0;
    std::map<int, std::string> requests_;
};
