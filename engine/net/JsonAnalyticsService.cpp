// SPDX-License-Identifier: MIT
#include "engine/net/JsonAnalyticsService.h"

#include <fstream>
#include <ostream>
#include <random>
#include <sstream>

#include "engine/JsonFile.h"
#include "engine/UtcTime.h"
#include "engine/net/HttpClient.h"

namespace engine {
namespace {

// An empty, cut-off or edited id file fails this test, and the caller then makes a new id.
bool IsInstallationId(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string NewInstallationId() {
    std::random_device random;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += kHex[random() % 16];
    return id;
}

// The id in `file`, or a new one written there (kept in memory only when it cannot be). A file
// that is not a small regular one (a pipe, a device, a huge one) is no id.
std::string LoadInstallationId(const std::filesystem::path& file) {
    std::string id;
    std::string problem;
    if (jsonfile::ReadSmall(file, 1024, id, problem)) id = id.substr(0, id.find_first_of(" \t\r\n"));
    if (IsInstallationId(id)) return id;
    id = NewInstallationId();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) || std::filesystem::is_regular_file(file, ec))
        std::ofstream(file, std::ios::trunc) << id << "\n";
    return id;
}

}  // namespace

struct JsonAnalyticsService::Outbox {
    std::filesystem::path file;
    std::string address;
    std::shared_ptr<HttpClient> http;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> queue;  // the front is the one being sent
    bool sending = false;
    bool closing = false;
    bool stopped = false;  // the server did not take one: the rest waits for the next start
    bool done = false;     // the worker has ended
    std::string problem;   // for the log, once

    // The file holds the queue as it is now; the caller holds the mutex.
    void Rewrite() {
        std::error_code ec;
        if (queue.empty()) {
            std::filesystem::remove(file, ec);
            return;
        }
        const std::filesystem::path partial = std::filesystem::path(file).concat(".partial");
        {
            std::ofstream out(partial, std::ios::trunc);
            for (const std::string& line : queue) out << line << "\n";
            if (!out) return;
        }
        std::filesystem::rename(partial, file, ec);
    }
};

JsonAnalyticsService::JsonAnalyticsService(std::filesystem::path dataDir, std::string address,
                                           std::shared_ptr<HttpClient> http, std::ostream& log)
    : dataDir_(std::move(dataDir)), log_(log) {
    installationId_ = LoadInstallationId(dataDir_ / kInstallationFile);
    if (address.empty() || !http) return;
    outbox_ = std::make_shared<Outbox>();
    outbox_->file = dataDir_ / kOutboxFile;
    outbox_->address = std::move(address);
    outbox_->http = std::move(http);
    // What an earlier session could not send goes first.
    std::string text;
    std::string problem;
    std::error_code ec;
    if (std::filesystem::exists(outbox_->file, ec)) {
        if (jsonfile::ReadSmall(outbox_->file, 8u << 20, text, problem)) {
            std::istringstream lines(text);
            for (std::string line; std::getline(lines, line);)
                if (!line.empty()) outbox_->queue.push_back(line);
        } else {
            log_ << "analytics: " << outbox_->file.string() << " " << problem << "; the events in it are not sent\n";
        }
    }
    worker_ = std::thread([outbox = outbox_] { Send(outbox); });
}

JsonAnalyticsService::~JsonAnalyticsService() {
    if (!outbox_) return;
    std::unique_lock lock(outbox_->mutex);
    outbox_->closing = true;
    outbox_->changed.notify_all();
    // A server that never answers does not hold the game's end: the request still out goes on
    // without us, and what it carries is still in the outbox.
    if (outbox_->changed.wait_for(lock, kCloseWait, [this] { return outbox_->done; })) {
        lock.unlock();
        worker_.join();
    } else {
        lock.unlock();
        worker_.detach();
    }
    lock.lock();
    if (!outbox_->problem.empty()) log_ << "analytics: " << outbox_->problem << "\n";
    if (!outbox_->queue.empty())
        log_ << "analytics: " << outbox_->queue.size() << " events wait in " << outbox_->file.string()
             << " for the next start\n";
}

void JsonAnalyticsService::LogEvent(const std::string& name, const nlohmann::json& parameters) {
    const nlohmann::ordered_json event = {
        {"name", name}, {"parameters", parameters}, {"time", UtcNow()}, {"installation", installationId_}};
    const std::string line = jsonfile::Line(event);
    std::ofstream file(dataDir_ / kLogFile, std::ios::app);
    if (!(file << line << "\n")) log_ << "analytics: cannot append to " << (dataDir_ / kLogFile).string() << "\n";
    if (!outbox_) return;
    std::lock_guard lock(outbox_->mutex);
    outbox_->queue.push_back(line);
    std::ofstream(outbox_->file, std::ios::app) << line << "\n";
    outbox_->changed.notify_all();
}

void JsonAnalyticsService::Flush() {
    if (!outbox_) return;
    std::unique_lock lock(outbox_->mutex);
    outbox_->changed.wait(lock, [this] { return (outbox_->queue.empty() || outbox_->stopped) && !outbox_->sending; });
}

void JsonAnalyticsService::Send(const std::shared_ptr<Outbox>& outbox) {
    std::unique_lock lock(outbox->mutex);
    for (;;) {
        outbox->changed.wait(lock, [&] { return outbox->closing || (!outbox->queue.empty() && !outbox->stopped); });
        if (outbox->queue.empty() || outbox->stopped) break;  // closing with nothing it may send
        const std::string body = outbox->queue.front();
        outbox->sending = true;
        lock.unlock();
        const HttpResponse response = outbox->http->PostJson(outbox->address, body);
        lock.lock();
        outbox->sending = false;
        const bool taken = response.completed && response.status >= 200 && response.status < 300;
        // A request the server answers it will not take (4xx) would be refused at every start.
        const bool refused = response.completed && response.status >= 400 && response.status < 500;
        if (taken || refused) {
            if (refused && outbox->problem.empty())
                outbox->problem =
                    "the server refused an event (status " + std::to_string(response.status) + "); it is dropped";
            outbox->queue.pop_front();
            outbox->Rewrite();
        } else {
            outbox->stopped = true;
        }
        outbox->changed.notify_all();
    }
    outbox->done = true;
    outbox->changed.notify_all();
}

}  // namespace engine
