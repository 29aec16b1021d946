#pragma once
// A loopback TCP server for download tests: it answers the next connection with a fixed
// response, sends it slowly by parts, or keeps it waiting forever.
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/LoopbackListener.h"

class LocalServer {
public:
    LocalServer() { listener_ = listenOnLoopback(0, port_); }
    ~LocalServer() {
        for (int fd : clients_) ::close(fd);
        ::close(listener_);
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    std::string address(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Takes the pending connection (the kernel has accepted it already) and sends the response
    // without waiting for the request; the socket stays open so nothing is reset.
    void answer(const std::string& status, const std::string& body) {
        int fd = begin(status, body.size());
        send(fd, body);
        end(fd);
    }

    // A slow answer: the head now, the body by parts with send(), then end(); returns the connection.
    int begin(const std::string& status, std::size_t contentLength) {
        int fd = ::accept(listener_, nullptr, nullptr);
        clients_.push_back(fd);
        send(fd, "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(contentLength) +
                     "\r\nConnection: close\r\n\r\n");
        return fd;
    }
    static void send(int fd, const std::string& part) {
        ssize_t sent = ::send(fd, part.data(), part.size(), MSG_NOSIGNAL);
        (void)sent;
    }
    static void end(int fd) { ::shutdown(fd, SHUT_WR); }

private:
    int listener_;
    int port_ = 0;
    std::vector<int> clients_;
};
