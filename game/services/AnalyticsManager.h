// SPDX-License-Identifier: MIT
#pragma once
// The analytics log: numbered records of what happened in play, kept in the preferences store
// so that records made offline survive restarts, and sent as analytics events (then deleted)
// the next time the game scene is created online: a few records a frame, so that a long log
// left from offline play never holds a frame up.
//
// A record with index n is a group of entries keyed by an AnalyticsKeys name followed by n
// ("Attack0", "Score12"). "CountIndexAnalytics" holds the next free index.
#include <cstddef>
#include <string>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsKeys.h"

class AnalyticsManager : public BaseManager<AnalyticsManager> {
public:
    static constexpr const char* kCountIndexKey = "CountIndexAnalytics";

    // Takes the counter from the store (creating it at 0 on a first start; a negative one, from
    // a damaged store, goes on after the last record), then uploads.
    void Awake() override;
    void Update() override;

    int CountIndex() const { return countIndex; }
    void SetCountIndex(int value);  // written to the store at once
    // Sends every complete record in index order when online, deleting each right after its
    // event is handed to the analytics service of OnlineServices (deleted all the same when
    // there is none), and restarts the counter. Offline it leaves the log as it is. The first
    // kRecordsPerFrame records go at once, the rest that many a frame; a record written in the
    // meantime keeps its index, and the counter then goes on from it until the next upload.
    void EnviaDadosAnalytics();
    bool Uploading() const { return nextToSend < toSend.size(); }
    static constexpr std::size_t kRecordsPerFrame = 8;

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
    void SendSlice();
    int countIndex = 0;
    std::vector<int> toSend;  // the indexes of the upload under way
    std::size_t nextToSend = 0;
    int uploadEnd = 0;  // the counter when the upload began
};
