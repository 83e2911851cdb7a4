// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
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

// Runs the analytics service against a loopback HTTP server and a temporary folder, then compares
// what arrived with what the log file holds. SetUp registers the handler before the server starts;
// the handler stores the body and content type and answers with `status`. Each call of Service
// builds a new instance over the same folder, so destroying one and creating another stands in for
// a restart of the game.
class JsonAnalyticsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.server.Post("/events", [this](const httplib::Request& request, httplib::Response& response) {
            // httplib calls handlers from its worker threads, so without the lock two requests
            // could push into the vectors at once.
            std::lock_guard lock(mutex);
            // With exceptions switched off, a malformed body becomes a discarded JSON value
            // instead of throwing inside the handler.
            received.push_back(json::parse(request.body, nullptr, false));
            contentTypes.push_back(request.get_header_value("Content-Type"));
            response.status = status;
        });
        server.Start();
    }
    std::vector<json> FileLines() const {
        std::vector<json> lines;
        std::ifstream in(dir / engine::JsonAnalyticsService::kLogFile);
        // One JSON document per line. If the file can't be opened, the first getline fails and the
        // result is empty.
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line, nullptr, false));
        return lines;
    }
    std::unique_ptr<engine::JsonAnalyticsService> Service(const std::string& address) {
        return std::make_unique<engine::JsonAnalyticsService>(dir, address, std::make_shared<engine::CurlHttpClient>(),
                                                              log);
    }

    TempFolder dir{"voltrix-analytics"};
    LoopbackHttpServer server;
    std::mutex mutex;
    std::vector<json> received;
    std::vector<std::string> contentTypes;
    // The handler reads this when a request arrives, so a test sets it before it logs anything.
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
    // The preprocessor does not treat braces as grouping, so the outer parentheses keep the comma
    // from splitting the macro's arguments.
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
    // One refused, three sent where nobody listens and one without an address make 1 + 3 + 1 = 5
    // lines, in the order logged.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["name"], "Ads");
    EXPECT_EQ(lines[4]["parameters"], (json{{"Item", "fast_start"}}));
    EXPECT_EQ(received.size(), 1u);
}

// A server that takes a request and never answers it, until the test lets it go.
class SilentServer : public engine::HttpClient {
public:
    engine::HttpResponse Get(const std::string&) override { return {}; }
    engine::HttpResponse PostJson(const std::string&, const std::string&) override {
        // wait_for gives the mutex up while it waits, which lets the test lock it and look at
        // `inside` during the held request.
        std::unique_lock lock(mutex);
        ++posts;
        inside = true;
        changed.notify_all();
        // The ten seconds bound the wait, so a test that ends early without calling Release does
        // not hang for good.
        changed.wait_for(lock, std::chrono::seconds(10), [this] { return released; });
        inside = false;
        return {};
    }
    void Release() {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
    std::mutex mutex;
    std::condition_variable changed;
    int posts = 0;
    bool inside = false;
    bool released = false;
};

// The end of the game does not wait out a server that never answers, and the events it has
// not taken (the one it holds too) are sent at the next start, in order.
TEST_F(JsonAnalyticsServiceTest, WhatASilentServerHoldsBackIsSentAtTheNextStart) {
    auto silent = std::make_shared<SilentServer>();
    {
        engine::JsonAnalyticsService service(dir, "http://192.0.2.1/events", silent, log);
        for (const char* control : {"Slide", "TapLeft", "TapRight"})
            service.LogEvent("Control", {{"Control", control}});
        // Declared after the service, so it is released before the service's destructor runs. The
        // predicate is checked before waiting, so a notification sent earlier is not missed.
        std::unique_lock lock(silent->mutex);
        ASSERT_TRUE(silent->changed.wait_for(lock, std::chrono::seconds(5), [&] { return silent->inside; }));
    }
    {
        std::lock_guard lock(silent->mutex);
        EXPECT_TRUE(silent->inside) << "the end waited for the server";
        // Only the first event was tried; the other two did not follow it into the client.
        EXPECT_EQ(silent->posts, 1);
    }
    silent->Release();
    EXPECT_NE(log.str().find("3 events wait in"), std::string::npos) << log.str();

    auto next = Service(server.Url("/events"));
    next->Flush();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0]["parameters"]["Control"], "Slide");
    EXPECT_EQ(received[2]["parameters"]["Control"], "TapRight");
    // Closes the service before looking for the outbox file, which must be gone once its events
    // are delivered.
    next.reset();
    EXPECT_FALSE(fs::exists(dir / engine::JsonAnalyticsService::kOutboxFile));
}

}  // namespace
