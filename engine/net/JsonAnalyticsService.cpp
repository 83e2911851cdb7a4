#include "engine/net/JsonAnalyticsService.h"

#include <fstream>
#include <ostream>
#include <random>

#include "engine/JsonFile.h"
#include "engine/UtcTime.h"
#include "engine/net/HttpClient.h"

namespace engine {
namespace {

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

// The id in `file`, or a new one written there (kept in memory only when it cannot be).
std::string LoadInstallationId(const std::filesystem::path& file) {
    std::string id;
    std::ifstream(file) >> id;
    if (IsInstallationId(id)) return id;
    id = NewInstallationId();
    std::ofstream(file, std::ios::trunc) << id << "\n";
    return id;
}

}  // namespace

JsonAnalyticsService::JsonAnalyticsService(std::filesystem::path dataDir, std::string address,
                                           std::shared_ptr<HttpClient> http, std::ostream& log)
    : dataDir_(std::move(dataDir)), address_(std::move(address)), http_(std::move(http)), log_(log) {
    installationId_ = LoadInstallationId(dataDir_ / kInstallationFile);
    if (!address_.empty() && http_) worker_ = std::thread([this] { Send(); });
}

JsonAnalyticsService::~JsonAnalyticsService() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void JsonAnalyticsService::LogEvent(const std::string& name, const nlohmann::json& parameters) {
    const nlohmann::ordered_json event = {
        {"name", name}, {"parameters", parameters}, {"time", UtcNow()}, {"installation", installationId_}};
    const std::string line = jsonfile::Line(event);
    std::ofstream file(dataDir_ / kLogFile, std::ios::app);
    if (!(file << line << "\n"))
        log_ << "analytics: cannot append to " << (dataDir_ / kLogFile).string() << "\n";
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(line);
    }
    changed_.notify_all();
}

void JsonAnalyticsService::Flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !sending_; });
}

void JsonAnalyticsService::Send() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return closing_ || !queue_.empty(); });
        if (queue_.empty()) return;  // closing with nothing left
        std::string body = std::move(queue_.front());
        queue_.pop_front();
        sending_ = true;
        lock.unlock();
        const HttpResponse response = http_->PostJson(address_, body);
        const bool delivered = response.completed && response.status >= 200 && response.status < 300;
        lock.lock();
        sending_ = false;
        if (!delivered && closing_) queue_.clear();
        changed_.notify_all();
    }
}

}  // namespace engine
