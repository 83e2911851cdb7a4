// SPDX-License-Identifier: MIT
#pragma once
// The real network: interfaces from getifaddrs, and a ping that is a TCP connect (an ICMP echo
// needs privileges a game does not have). A connect that completes is an answer; a refusal,
// an unresolvable name or silence is not.
#include "engine/net/Network.h"

namespace engine {

class SystemNetwork : public Network {
public:
    bool IsReachable() override;
    std::unique_ptr<PingRequest> StartPing(const std::string& host, int port,
                                           std::chrono::duration<double> limit) override;
    double Now() override;
};

}  // namespace engine
