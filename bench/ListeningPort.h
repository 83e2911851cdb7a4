// SPDX-License-Identifier: MIT
#pragma once
// A TCP listener on 127.0.0.1 on a port of the system's choosing, for the connectivity check's
// ping: a connect to it completes while its accept queue has room.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class ListeningPort {
public:
    explicit ListeningPort(int backlog) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        address_.sin_family = AF_INET;
        address_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&address_), sizeof address_);
        listen(fd_, backlog);
        socklen_t length = sizeof address_;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address_), &length);
    }
    ~ListeningPort() { close(fd_); }
    ListeningPort(const ListeningPort&) = delete;
    ListeningPort& operator=(const ListeningPort&) = delete;
    int port() const { return ntohs(address_.sin_port); }
    const sockaddr_in& address() const { return address_; }

private:
    int fd_ = -1;
    sockaddr_in address_{};
};
