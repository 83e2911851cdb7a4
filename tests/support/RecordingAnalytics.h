// SPDX-License-Identifier: MIT
#pragma once
// An analytics service that keeps what it is handed, in order.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/AnalyticsService.h"

class RecordingAnalytics : public engine::AnalyticsService {
public:
    std::vector<std::pair<std::string, nlohmann::json>> events;
    void LogEvent(const std::string& name, const nlohmann::json& parameters) override {
        events.emplace_back(name, parameters);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, parameters] : events) names.push_back(name);
        return names;
    }
};
