// SPDX-License-Identifier: MIT
#pragma once
// An analytics service of our own: each event becomes a JSON object
//   {"name": ..., "parameters": {...}, "time": "2026-12-24T08:00:00Z", "installation": id}
// that is appended to a JSON-lines file (always, so a player can read what is sent) and, when
// an address is given, POSTed there on a worker thread of its own: handing an event over never
// waits for the network. Until the server has taken an event it waits in an outbox file beside
// the log, so what a server that never answers (or the end of the game) keeps back is sent at
// the next start. The installation id is random, made once and kept in a file beside the log;
// it names nobody.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/net/AnalyticsService.h"

namespace engine {

class HttpClient;

class JsonAnalyticsService : public AnalyticsService {
public:
    static constexpr const char* kLogFile = "analytics.jsonl";
    static constexpr const char* kInstallationFile = "installation-id";
    static constexpr const char* kOutboxFile = "analytics-outbox.jsonl";
    // How long the end of the game waits for the server: what it has not taken stays in the outbox.
    static constexpr std::chrono::seconds kCloseWait{1};

    // `address` empty or `http` null: the file only. `log` gets a line when the file cannot be
    // written; it must outlive the service.
    JsonAnalyticsService(std::filesystem::path dataDir, std::string address, std::shared_ptr<HttpClient> http,
                         std::ostream& log);
    // Sends what is still queued for at most kCloseWait, and stops at the first failure: the
    // rest waits in the outbox for the next start.
    ~JsonAnalyticsService() override;

    void LogEvent(const std::string& name, const nlohmann::json& parameters) override;
    // Waits until every event handed over so far has been POSTed or given up on for this session.
    void Flush();
    const std::string& InstallationId() const { return installationId_; }

private:
    // What the worker shares with the service; the worker keeps it alive while a request the
    // end of the game did not wait for is still out.
    struct Outbox;
    static void Send(const std::shared_ptr<Outbox>& outbox);
    std::filesystem::path dataDir_;
    std::ostream& log_;
    std::string installationId_;
    std::shared_ptr<Outbox> outbox_;
    std::thread worker_;
};

}  // namespace engine
