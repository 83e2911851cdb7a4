// SPDX-License-Identifier: MIT
#pragma once
// Where analytics events go: a named event with named parameters (texts or integers). Handing
// an event over is all a caller does; whether it arrives is not reported back.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const std::string& name, const nlohmann::json& parameters) = 0;
};

}  // namespace engine
