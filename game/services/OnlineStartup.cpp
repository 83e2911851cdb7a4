// SPDX-License-Identifier: MIT
#include "game/services/OnlineStartup.h"

#include <chrono>

#include "engine/Component.h"
#include "engine/Context.h"

namespace {

StartupResult Run(OnlineServices services) {
    OnlineCheck check(services);
    StartupResult result;
    result.online = check.CheckInternetConnection();
    result.milliseconds = check.LastCheckMilliseconds();
    if (!services.settings.configServer.empty()) result.configuration = check.LoadServerConfigurations(result.online);
    return result;
}

}  // namespace

OnlineStartup* OnlineStartup::Of(const engine::Component& c) { return c.context().Find<OnlineStartup>(); }

void OnlineStartup::Begin(const OnlineServices& services) {
    Take();
    if (services.settings.MayGoOnline())
        pending_ = std::async(std::launch::async, Run, services);
    else  // nothing to wait for: offline, and the defaults
        pending_ = std::async(std::launch::deferred, Run, services);
}

bool OnlineStartup::Finished() const {
    return !pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

void OnlineStartup::Wait() const {
    if (pending_.valid()) pending_.wait();
}

std::optional<StartupResult> OnlineStartup::Take() {
    if (!pending_.valid()) return std::nullopt;
    return pending_.get();
}
