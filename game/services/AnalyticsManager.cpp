#include "game/services/AnalyticsManager.h"

#include <initializer_list>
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
        {AnalyticsEvents::GameOver, EntryType::Integer,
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
    EnviaDadosAnalytics();
}

void AnalyticsManager::SetCountIndex(int value) {
    countIndex = value;
    if (engine::Preferences* store = PersistenceHelper::Store()) store->SetInt(kCountIndexKey, value);
}

void AnalyticsManager::RestartCountIndex() { SetCountIndex(0); }

void AnalyticsManager::EnviaDadosAnalytics() {
    ConnectionManager* connection = ConnectionManager::Instance();
    if (!connection || !connection->CheckInternetConnection()) return;
    for (int n = 0; n < countIndex; ++n) SendRecord(n);
    SetCountIndex(0);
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
        if (auto& service = OnlineServices::Current().analytics) service->LogEvent(event, parameters);
        GameTrace::Emit("analytics_send", {{"event", event}, {"parameters", parameters}});
        for (AnalyticsKeys key : shape.keys) store->DeleteKey(EntryKey(key, index));
        return;
    }
}

int AnalyticsManager::NewRecord(AnalyticsEvents kind) {
    const int index = countIndex;
    SetCountIndex(index + 1);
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
