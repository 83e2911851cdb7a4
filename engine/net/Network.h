// SPDX-License-Identifier: MIT
#pragma once
// The operating system's network as a game sees it: whether any network is up, a ping to a
// host, and the monotonic clock the ping's wait is measured on.
#include <chrono>
#include <memory>
#include <string>

namespace engine {

// A ping on its way. It is "done" once the host has answered; a ping the host never answers
// stays not done.
class PingRequest {
public:
    virtual ~PingRequest() = default;
    virtual bool IsDone() const = 0;
    // Blocks until the ping is done or `limit` has passed, whichever comes first; whether it
    // was done within the wait.
    virtual bool WaitFor(std::chrono::duration<double> limit) = 0;
};

class Network {
public:
    virtual ~Network() = default;
    // False when no interface other than loopback is up (aeroplane mode, cable out).
    virtual bool IsReachable() = 0;
    // Starts a ping to `host` (a name or an address) on TCP `port`. It gives up on its own
    // after `limit`, so nothing outlives a forgotten ping for long.
    virtual std::unique_ptr<PingRequest> StartPing(const std::string& host, int port,
                                                   std::chrono::duration<double> limit) = 0;
    // Seconds on a monotonic clock.
    virtual double Now() = 0;
};

}  // namespace engine
