// SPDX-License-Identifier: MIT
#pragma once
// The connection manager's rules, apart from the scene: the connectivity check, the web fetch
// and the configuration read from the server. Plain and blocking, so the loading screen can
// run them on a worker thread while it keeps drawing, and tests can run them directly.
#include <string>

#include <nlohmann/json.hpp>

#include "game/services/OnlineServices.h"
#include "game/store/Configuration.h"

struct FetchedConfiguration {
    Configuration record;
    bool fromServer = false;  // false: the defaults (offline, no answer, not a JSON object)
};

class OnlineCheck {
public:
    static constexpr double waitingTime = 2.0;  // seconds: the longest wait for the ping
    static constexpr const char* kConfigurationPath = "/game/file.txt";

    explicit OnlineCheck(OnlineServices services);

    // False at once when offline by the settings or when no network is up; otherwise whether
    // the ping is answered within waitingTime (a later answer does not count).
    bool CheckInternetConnection();
    // The body of `resource` as UTF-8 text when the status is 200 to 298; "" otherwise and on
    // every failure, a body that is not valid UTF-8 included.
    std::string GetHtmlFromUri(const std::string& resource);
    // The server's record when `online` (the answer of a check just made) and a configuration
    // server is set; the defaults otherwise.
    FetchedConfiguration LoadServerConfigurations(bool online);

    // The server's text read into a record: members by name, in any order; a member that is
    // missing, not an integer, outside 32 bits, or a negative price keeps its default.
    static FetchedConfiguration ReadConfiguration(const std::string& text);
    // The record as the server's text writes it: the nine members by name.
    static nlohmann::json ConfigurationMembers(const Configuration& record);

    // How long the last check waited for its ping, in milliseconds (0 when it sent none).
    double LastCheckMilliseconds() const { return lastCheckMilliseconds; }

private:
    OnlineServices services;
    double pingStartTime = 0;
    double lastCheckMilliseconds = 0;
};
