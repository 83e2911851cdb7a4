// SPDX-License-Identifier: MIT
#pragma once
// The analytics log: numbered records of what happened in play, kept in the preferences store
// so that records made offline survive restarts, and sent as analytics events (then deleted)
// the next time the game scene is created online.
//
// A record with index n is a group of entries keyed by an AnalyticsKeys name followed by n
// ("Attack0", "Score12"). "CountIndexAnalytics" holds the next free index.
#include <string>

#include "game/core/BaseManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsKeys.h"

class AnalyticsManager : public BaseManager<AnalyticsManager> {
public:
    static constexpr const char* kCountIndexKey = "CountIndexAnalytics";

    // Takes the counter from the store (creating it at 0 on a first start; a negative one, from
    // a damaged store, goes on after the last record), then uploads.
    void Awake() override;

    int CountIndex() const { return countIndex; }
    void SetCountIndex(int value);  // written to the store at once
    // Sends every complete record in index order when online, deleting each right after its
    // event is handed to the analytics service of OnlineServices (deleted all the same when
    // there is none), and restarts the counter. Offline it leaves the log as it is.
    void EnviaDadosAnalytics();

    // Starts a record of the given kind: returns its index n and moves CountIndex to n + 1.
    int NewRecord(AnalyticsEvents kind);
    static void WriteEntry(AnalyticsKeys key, int index, const std::string& value);
    static void WriteEntry(AnalyticsKeys key, int index, int value);
    // A record of one text entry: the control, cannon-hit, item-bought and ads records.
    // The interface calls it as SaveLog(AnalyticsKeys::Ads, "AdsContinue").
    void SaveLog(AnalyticsKeys key, const std::string& value);

    // The store key of an entry: the key's name followed by the index in decimal.
    static std::string EntryKey(AnalyticsKeys key, int index);

private:
    void SendRecord(int index);
    int countIndex = 0;
};
