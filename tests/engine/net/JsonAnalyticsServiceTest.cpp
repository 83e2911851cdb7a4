#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "engine/net/JsonAnalyticsService.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class JsonAnalyticsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.server.Post("/events", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            received.push_back(json::parse(request.body, nullptr, false));
            contentTypes.push_back(request.get_header_value("Content-Type"));
            response.status = status;
        });
        server.Start();
    }
    std::vector<json> FileLines() const {
        std::vector<json> lines;
        std::ifstream in(dir / engine::JsonAnalyticsService::kLogFile);
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line, nullptr, false));
        return lines;
    }
    std::unique_ptr<engine::JsonAnalyticsService> Service(const std::string& address) {
        return std::make_unique<engine::JsonAnalyticsService>(dir, address,
                                                              std::make_shared<engine::CurlHttpClient>(), log);
    }

    TempFolder dir{"voltrix-analytics"};
    LoopbackHttpServer server;
    std::mutex mutex;
    std::vector<json> received;
    std::vector<std::string> contentTypes;
    int status = 200;
    std::ostringstream log;
};

TEST_F(JsonAnalyticsServiceTest, PostsEachEventOnceInOrderAndKeepsItInTheFile) {
    std::string id;
    {
        auto service = Service(server.Url("/events"));
        id = service->InstallationId();
        service->LogEvent("Cannon", {{"Cannon", "Red"}});
        service->LogEvent("GameOver", {{"Score", 37}, {"TimePlaySection", 95}});
        service->Flush();
    }
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0]["name"], "Cannon");
    EXPECT_EQ(received[0]["parameters"], (json{{"Cannon", "Red"}}));
    EXPECT_EQ(received[1]["parameters"]["Score"], 37);
    EXPECT_EQ(contentTypes[0], "application/json");
    for (const json& event : received) {
        EXPECT_EQ(event["installation"], id);
        EXPECT_TRUE(event["time"].is_string());
    }
    EXPECT_EQ(FileLines(), received) << "the file holds exactly what was sent";

    EXPECT_EQ(Service("")->InstallationId(), id) << "made once, kept";
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(log.str(), "");
}

TEST_F(JsonAnalyticsServiceTest, WhatTheServerRefusesOrNeverGetsIsStillInTheFile) {
    status = 500;
    {
        auto service = Service(server.Url("/events"));
        service->LogEvent("Ads", {{"Ads", "AdsContinue"}});
        service->Flush();
    }
    EXPECT_EQ(received.size(), 1u);
    {
        // Nobody listens: closing gives up at the first failure instead of trying each event.
        auto service = Service("http://127.0.0.1:1/events");
        for (int i = 0; i < 3; ++i) service->LogEvent("Control", {{"Control", "Slide"}});
    }
    {
        auto fileOnly = Service("");
        fileOnly->LogEvent("ItemBought", {{"Item", "fast_start"}});
        fileOnly->Flush();
    }
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["name"], "Ads");
    EXPECT_EQ(lines[4]["parameters"], (json{{"Item", "fast_start"}}));
    EXPECT_EQ(received.size(), 1u);
}

}  // namespace
