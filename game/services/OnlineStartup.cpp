// SPDX-License-Identifier: MIT
#include "game/services/OnlineStartup.h"

#include <chrono>
#include <thread>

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
    if (!services.settings.MayGoOnline()) {  // nothing to wait for: offline, and the defaults
        kept_.reset();
        pending_ = std::async(std::launch::deferred, Run, services);
        return;
    }
    if (pending_.valid() && !Ready()) return;  // a slow server: the refresh begun before goes on
    if (pending_.valid()) kept_ = pending_.get();
    // A thread of its own, not std::async's, whose future would hold the end of the game until
    // a slow server has answered the refresh nobody waits for any more.
    std::packaged_task<StartupResult()> work([services] { return Run(services); });
    pending_ = work.get_future();
    std::thread(std::move(work)).detach();
}

bool OnlineStartup::Ready() const {
    return pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

bool OnlineStartup::Finished() const { return !pending_.valid() || kept_ || Ready(); }

void OnlineStartup::Wait() const {
    if (pending_.valid()) pending_.wait();
}

std::optional<StartupResult> OnlineStartup::Take() {
    if (pending_.valid() && (Ready() || !kept_)) {
        kept_ = pending_.get();
        return kept_;
    }
    if (!kept_) return std::nullopt;
    StartupResult earlier = *kept_;
    earlier.earlier = true;
    return earlier;
}
