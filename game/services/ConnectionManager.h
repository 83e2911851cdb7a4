// SPDX-License-Identifier: MIT
#pragma once
// Whether the device is online, and the configuration record the store and the advertising
// counter read. At its creation it installs the built-in defaults, or the record the loading
// screen fetched from the configuration server, before the store's catalogue reads the prices,
// so this manager must be created first.
#include <memory>
#include <optional>
#include <string>

#include "game/core/BaseManager.h"
#include "game/services/OnlineCheck.h"

class ConnectionManager : public BaseManager<ConnectionManager> {
public:
    static constexpr bool allowCarrierDataNetwork = true;
    static constexpr double waitingTime = OnlineCheck::waitingTime;

    void Awake() override;

    // The first call after creation gets the answer the loading screen found for this scene;
    // later calls check again, blocking for at most waitingTime.
    bool CheckInternetConnection();
    std::string GetHtmlFromUri(const std::string& resource);
    // Replaces the configuration in force with the server's, or with the defaults.
    void LoadServerConfigurations();

private:
    void Install(const FetchedConfiguration& fetched);
    std::unique_ptr<OnlineCheck> check;
    std::optional<bool> answerFromLoading;
};
