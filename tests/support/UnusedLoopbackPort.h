#pragma once

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

/// A socket of `type` (SOCK_STREAM or SOCK_DGRAM) bound to a free port of 127.0.0.1, which goes
/// to `port`; the caller closes it.
inline int BoundLoopbackSocket(int& port, int type = SOCK_STREAM) {
    const int fd = ::socket(AF_INET, type, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ADD_FAILURE() << "no loopback socket";
    }
    port = ntohs(address.sin_port);
    return fd;
}

/// A port of 127.0.0.1 where nothing listens, so a request there is refused at once: a socket
/// of `type` is bound to a free port, which is read and released.
inline int UnusedLoopbackPort(int type = SOCK_STREAM) {
    int port = 0;
    const int fd = BoundLoopbackSocket(port, type);
    if (fd >= 0) ::close(fd);
    return port;
}

} // namespace testing_support
