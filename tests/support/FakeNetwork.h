// SPDX-License-Identifier: MIT
#pragma once
// A network on a clock of its own: the ping is answered at a set time (or never), and waiting
// for it moves the clock, so the connectivity rule's time limit is checked without sleeping.
#include <chrono>
#include <limits>
#include <memory>
#include <string>

#include "engine/net/Network.h"
#include "engine/net/SystemNetwork.h"

class FakeNetwork : public engine::Network {
public:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    bool reachable = true;
    double answerAfter = 0;  // seconds after the ping is sent
    double now = 0;
    int pings = 0;

    bool IsReachable() override { return reachable; }
    std::unique_ptr<engine::PingRequest> StartPing(const std::string&, int, std::chrono::duration<double>) override {
        ++pings;
        return std::make_unique<Ping>(*this, now + answerAfter);
    }
    double Now() override { return now; }

private:
    class Ping : public engine::PingRequest {
    public:
        Ping(FakeNetwork& network, double answerAt) : network_(network), answerAt_(answerAt) {}
        bool IsDone() const override { return network_.now >= answerAt_; }
        bool WaitFor(std::chrono::duration<double> limit) override {
            network_.now = std::min(network_.now + limit.count(), std::max(network_.now, answerAt_));
            return IsDone();
        }

    private:
        FakeNetwork& network_;
        double answerAt_;
    };
};

// The real ping, on a machine whose only network is loopback as far as the test cares.
class LoopbackNetwork : public engine::SystemNetwork {
public:
    bool IsReachable() override { return true; }
};
