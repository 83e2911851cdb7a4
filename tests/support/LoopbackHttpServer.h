// SPDX-License-Identifier: MIT
#pragma once
// A real HTTP (or, with httplib::SSLServer, HTTPS) server on 127.0.0.1 at a free port, running
// on its own thread for one test.
#include <httplib.h>

#include <string>
#include <thread>
#include <utility>

template <class Server>
class BasicLoopbackServer {
public:
    template <class... Args>
    explicit BasicLoopbackServer(Args&&... args) : server(std::forward<Args>(args)...) {}
    ~BasicLoopbackServer() {
        server.stop();
        if (thread_.joinable()) thread_.join();
    }

    Server server;

    // Call after the handlers are set.
    void Start() {
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    int port() const { return port_; }
    std::string Url(const std::string& path = "", const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    int port_ = 0;
    std::thread thread_;
};

using LoopbackHttpServer = BasicLoopbackServer<httplib::Server>;
