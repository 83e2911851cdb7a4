/*
 * Runs the connectivity check and the configuration fetch behind one shared future. Begin fills
 * it, Finished and Wait leave the result in place, and Take empties it, so a second Take gives
 * none.
 */
#include "game/services/OnlineStartup.h"

#include <chrono>
#include <future>

namespace {

std::future<StartupResult> pending;

StartupResult Run(OnlineServices services) {
    OnlineCheck check(services);
    StartupResult result;
    result.online = check.CheckInternetConnection();
    result.milliseconds = check.LastCheckMilliseconds();
    if (!services.settings.configServer.empty())
        result.configuration = check.LoadServerConfigurations(result.online);
    return result;
}

}  // namespace

void OnlineStartup::Begin() {
    // Drops an earlier result; if that work is still running, this blocks until it ends.
    Take();
    const OnlineServices& services = OnlineServices::Current();
    if (services.settings.MayGoOnline())
        pending = std::async(std::launch::async, Run, services);
    else  // nothing to wait for: offline, and the defaults
        pending = std::async(std::launch::deferred, Run, services);
}

bool OnlineStartup::Finished() {
    // Deferred work reports "deferred", not "timeout", so the offline case counts as finished at
    // once. It then runs inside Wait or Take, on the caller's thread.
    return !pending.valid() ||
           pending.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

void OnlineStartup::Wait() {
    if (pending.valid()) pending.wait();
}

std::optional<StartupResult> OnlineStartup::Take() {
    if (!pending.valid()) return std::nullopt;
    return pending.get();
}
