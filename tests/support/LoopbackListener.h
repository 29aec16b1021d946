#pragma once
// A listening TCP socket on 127.0.0.1 at a port the kernel picks, for the download tests' servers.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

// `flags` go with the socket type (SOCK_NONBLOCK, SOCK_CLOEXEC); the port chosen goes to `port`.
inline int listenOnLoopback(int flags, int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | flags, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd, 64);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}
