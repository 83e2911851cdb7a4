// SPDX-License-Identifier: MIT
#include "game/services/AnalyticsManager.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <optional>
#include <set>
#include <vector>

#include "engine/Preferences.h"
#include "engine/net/AnalyticsService.h"
#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"
#include "game/services/ConnectionManager.h"
#include "game/services/OnlineServices.h"

namespace {

enum class EntryType { Text, Integer };

// One upload rule: a record whose entries all exist is sent as `event` with them as
// parameters. The rules are tried in this order and the first that fits is used.
struct RecordShape {
    AnalyticsEvents event;
    EntryType type;
    std::vector<AnalyticsKeys> keys;
};

const std::vector<RecordShape>& RecordShapes() {
    using K = AnalyticsKeys;
    static const std::vector<RecordShape> shapes = {
        {AnalyticsEvents::ItemsEquipped, EntryType::Text, {K::Attack, K::Defense, K::Misc}},
        {AnalyticsEvents::GameOver,
         EntryType::Integer,
         {K::Score, K::YellowCrystals, K::ShootsReleased, K::CannonsHit, K::YellowCrystalsSection,
          K::BlueCrystalsSection, K::RedCrystalsSection, K::TimePlaySection}},
        {AnalyticsEvents::Cannon, EntryType::Text, {K::Cannon}},
        {AnalyticsEvents::ItemBought, EntryType::Text, {K::Item}},
        {AnalyticsEvents::Control, EntryType::Text, {K::Control}},
        {AnalyticsEvents::Ads, EntryType::Text, {K::Ads}},
    };
    return shapes;
}

bool HasAll(const engine::Preferences& store, const RecordShape& shape, int index) {
    for (AnalyticsKeys key : shape.keys)
        if (!store.HasKey(AnalyticsManager::EntryKey(key, index))) return false;
    return true;
}

// The index of a log entry's key ("Score12" gives 12), written as EntryKey writes it; none for
// any other key.
std::optional<int> IndexOfEntry(const std::string& key) {
    for (const RecordShape& shape : RecordShapes())
        for (AnalyticsKeys entry : shape.keys) {
            const std::string_view stem = AnalyticsKeyName(entry);
            if (key.size() <= stem.size() || key.compare(0, stem.size(), stem) != 0) continue;
            const std::string digits = key.substr(stem.size());
            if (digits.size() > 10 || (digits.size() > 1 && digits[0] == '0') ||
                digits.find_first_not_of("0123456789") != std::string::npos)
                continue;
            const long long index = std::stoll(digits);
            if (index <= INT_MAX) return static_cast<int>(index);
        }
    return std::nullopt;
}

// The indexes that hold an entry, in ascending order: however large the counter, the upload
// looks only at records that exist.
std::vector<int> LoggedIndexes(const engine::Preferences& store) {
    std::set<int> indexes;
    for (const std::string& key : store.Keys())
        if (const auto index = IndexOfEntry(key)) indexes.insert(*index);
    return {indexes.begin(), indexes.end()};
}

// The kind of the one-entry record SaveLog writes for `key`.
AnalyticsEvents KindOfSingleEntry(AnalyticsKeys key) {
    for (const RecordShape& shape : RecordShapes())
        if (shape.keys.size() == 1 && shape.keys.front() == key) return shape.event;
    return AnalyticsEvents::Ads;
}

}  // namespace

void AnalyticsManager::Awake() {
    engine::Preferences* store = PersistenceHelper::Store();
    if (store && store->HasKey(kCountIndexKey))
        countIndex = store->GetInt(kCountIndexKey);
    else
        SetCountIndex(0);
    // No writer makes a negative counter or one at the end of the numbers (a damaged store
    // does): the upload would skip every record, and new ones would be numbered below 0, where
    // no upload looks, or past the last number. The log goes on after its last record instead.
    if ((countIndex < 0 || countIndex == INT_MAX) && store) {
        const std::vector<int> indexes = LoggedIndexes(*store);
        const int last = indexes.empty() ? -1 : indexes.back();
        SetCountIndex(last < INT_MAX ? last + 1 : INT_MAX);
    }
    EnviaDadosAnalytics();
}

void AnalyticsManager::SetCountIndex(int value) {
    countIndex = value;
    if (engine::Preferences* store = PersistenceHelper::Store()) store->SetInt(kCountIndexKey, value);
}

void AnalyticsManager::EnviaDadosAnalytics() {
    if (Uploading()) return;
    ConnectionManager* connection = ConnectionManager::Instance();
    if (!connection || !connection->CheckInternetConnection()) return;
    toSend.clear();
    nextToSend = 0;
    uploadEnd = countIndex;
    if (engine::Preferences* store = PersistenceHelper::Store())
        for (int n : LoggedIndexes(*store)) {
            if (n >= countIndex) break;
            toSend.push_back(n);
        }
    SendSlice();
}

void AnalyticsManager::Update() {
    if (Uploading()) SendSlice();
}

void AnalyticsManager::SendSlice() {
    const std::size_t end = std::min(toSend.size(), nextToSend + kRecordsPerFrame);
    for (; nextToSend < end; ++nextToSend) SendRecord(toSend[nextToSend]);
    if (Uploading()) return;
    toSend.clear();
    nextToSend = 0;
    // Records written while it went are still waiting under their indexes.
    if (countIndex == uploadEnd) SetCountIndex(0);
}

void AnalyticsManager::SendRecord(int index) {
    engine::Preferences* store = PersistenceHelper::Store();
    if (!store) return;
    for (const RecordShape& shape : RecordShapes()) {
        if (!HasAll(*store, shape, index)) continue;
        nlohmann::json parameters = nlohmann::json::object();
        for (AnalyticsKeys key : shape.keys) {
            const std::string entry = EntryKey(key, index);
            std::string name(AnalyticsKeyName(key));
            if (shape.type == EntryType::Integer)
                parameters[name] = store->GetInt(entry);
            else
                parameters[name] = store->GetString(entry);
        }
        const std::string event(AnalyticsEventName(shape.event));
        if (auto& service = OnlineServices::Of(*this).analytics) service->LogEvent(event, parameters);
        // Nested, so that the record's own "event" cannot overwrite the line's event name.
        GameTrace::Emit("analytics_send", {{"record", {{"event", event}, {"parameters", parameters}}}});
        for (AnalyticsKeys key : shape.keys) store->DeleteKey(EntryKey(key, index));
        return;
    }
}

int AnalyticsManager::NewRecord(AnalyticsEvents kind) {
    const int index = countIndex;
    // Only a store with a record at every number up to the last can get here at the end; the
    // newest record then takes the last number again rather than wrapping below 0.
    if (index < INT_MAX) SetCountIndex(index + 1);
    if (GameTrace::Enabled())
        GameTrace::Emit("analytics_write", {{"index", index}, {"kind", AnalyticsEventName(kind)}});
    return index;
}

void AnalyticsManager::WriteEntry(AnalyticsKeys key, int index, const std::string& value) {
    if (engine::Preferences* store = PersistenceHelper::Store()) store->SetString(EntryKey(key, index), value);
}

void AnalyticsManager::WriteEntry(AnalyticsKeys key, int index, int value) {
    if (engine::Preferences* store = PersistenceHelper::Store()) store->SetInt(EntryKey(key, index), value);
}

void AnalyticsManager::SaveLog(AnalyticsKeys key, const std::string& value) {
    WriteEntry(key, NewRecord(KindOfSingleEntry(key)), value);
}

std::string AnalyticsManager::EntryKey(AnalyticsKeys key, int index) {
    return std::string(AnalyticsKeyName(key)) + std::to_string(index);
}
