// SPDX-License-Identifier: MIT
#include "game/services/ConnectionManager.h"

#include "game/core/GameTrace.h"
#include "game/services/OnlineStartup.h"
#include "game/store/ConfigurationManager.h"

namespace {

// Carries the loading screen's findings into the scene and repeats the checks on demand. Awake
// builds the check object the other calls depend on, takes the startup result if there is one, and
// installs a configuration. Connectivity answers and installed configurations are also written to
// the game trace.
void TraceOnline(bool answer, double milliseconds, bool earlier = false) {
    nlohmann::json fields = {{"answer", answer}, {"milliseconds", milliseconds}};
    if (earlier) fields["earlier"] = true;  // an earlier scene's answer; a fresh one is on its way
    GameTrace::Emit("online", fields);
}

}  // namespace

void ConnectionManager::Awake() {
    check = std::make_unique<OnlineCheck>(OnlineServices::Of(*this));
    OnlineStartup* begun = OnlineStartup::Of(*this);
    std::optional<StartupResult> startup = begun ? begun->Take() : std::nullopt;
    if (startup) {
        answerFromLoading = startup->online;
        TraceOnline(startup->online, startup->milliseconds, startup->earlier);
    }
    Install(startup && startup->configuration ? *startup->configuration : FetchedConfiguration{});
}

bool ConnectionManager::CheckInternetConnection() {
    // Awake has already traced this answer, so it is returned without a second trace line;
    // clearing it makes the next call run a real check.
    if (answerFromLoading) {
        const bool answer = *answerFromLoading;
        answerFromLoading.reset();
        return answer;
    }
    const bool answer = check->CheckInternetConnection();
    TraceOnline(answer, check->LastCheckMilliseconds());
    return answer;
}

std::string ConnectionManager::GetHtmlFromUri(const std::string& resource) { return check->GetHtmlFromUri(resource); }

void ConnectionManager::LoadServerConfigurations() {
    // Uses up the loading screen's answer if it is still waiting; a false answer installs the
    // defaults without a fetch.
    Install(check->LoadServerConfigurations(CheckInternetConnection()));
}

void ConnectionManager::Install(const FetchedConfiguration& fetched) {
    if (auto* configurationManager = ConfigurationManager::Instance())
        configurationManager->SetConfiguration(fetched.record);
    nlohmann::json fields = OnlineCheck::ConfigurationMembers(fetched.record);
    fields["source"] = fetched.fromServer ? "server" : "defaults";
    GameTrace::Emit("configuration", fields);
}
