// SPDX-License-Identifier: MIT
#pragma once
// What the online managers reach the world through: the settings, the network, the web
// client, the analytics service and the games service. The game owns them and attaches them
// to its engine context, tests attach their own; a service left empty is simply not used.
// Shared, so that a check still running on a worker thread keeps what it uses alive.
#include <memory>

#include "game/services/OnlineSettings.h"

namespace engine {
class AnalyticsService;
class Component;
class GamesService;
class HttpClient;
class Network;
}  // namespace engine

struct OnlineServices {
    OnlineSettings settings;
    std::shared_ptr<engine::Network> network;
    std::shared_ptr<engine::HttpClient> http;
    std::shared_ptr<engine::AnalyticsService> analytics;
    std::shared_ptr<engine::GamesService> games;

    // The ones attached to the component's context; none (all empty) where none are.
    static const OnlineServices& Of(const engine::Component& c);
};
