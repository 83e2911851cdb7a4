#pragma once
// An analytics service of our own: each event becomes a JSON object
//   {"name": ..., "parameters": {...}, "time": "2026-12-24T08:00:00Z", "installation": id}
// that is appended to a JSON-lines file (always, so a player can read what is sent) and, when
// an address is given, POSTed there on a worker thread of its own: handing an event over never
// waits for the network. The installation id is random, made once and kept in a file beside
// the log; it names nobody.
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

    // `address` empty or `http` null: the file only. `log` gets a line when the file cannot be
    // written; it must outlive the service.
    JsonAnalyticsService(std::filesystem::path dataDir, std::string address,
                         std::shared_ptr<HttpClient> http, std::ostream& log);
    // Sends what is still queued, but stops at the first failure: the rest is in the file.
    ~JsonAnalyticsService() override;

    void LogEvent(const std::string& name, const nlohmann::json& parameters) override;
    // Waits until every event handed over so far has been POSTed or given up on.
    void Flush();
    const std::string& InstallationId() const { return installationId_; }

private:
    void Send();
    std::filesystem::path dataDir_;
    std::string address_;
    std::shared_ptr<HttpClient> http_;
    std::ostream& log_;
    std::string installationId_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> queue_;
    bool sending_ = false;
    bool closing_ = false;
    std::thread worker_;
};

}  // namespace engine
