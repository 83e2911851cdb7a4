// SPDX-License-Identifier: MIT
#include "game/services/OnlineCheck.h"

#include <cstdint>
#include <limits>

#include "engine/net/HttpClient.h"
#include "engine/net/Network.h"

namespace {

// Answers whether the device is online, fetches text over HTTP and turns the server's JSON into a
// configuration record. One member table drives both the reading and the writing of that record,
// so names and fields stay paired. A failed fetch yields empty text, which does not parse as an
// object and so ends as the defaults. Loading does not check connectivity itself: the caller
// passes the answer in.
struct Member {
    const char* name;
    std::int32_t Configuration::*field;
    bool isPrice;
};

constexpr Member kMembers[] = {
    {"deathsToDisplayAd", &Configuration::deathsToDisplayAd, false},
    {"powerShotPrice", &Configuration::powerShotPrice, true},
    {"superShotPrice", &Configuration::superShotPrice, true},
    {"powerShieldPrice", &Configuration::powerShieldPrice, true},
    {"megaShieldPrice", &Configuration::megaShieldPrice, true},
    {"ultraShieldPrice", &Configuration::ultraShieldPrice, true},
    {"fastStartPrice", &Configuration::fastStartPrice, true},
    {"turboStartPrice", &Configuration::turboStartPrice, true},
    {"oneCrystalShotPrice", &Configuration::oneCrystalShotPrice, true},
};

// Unsigned values are compared as unsigned first, because one above the signed 64-bit range would
// turn negative if read as signed: 18446744073709551615 would become -1 and pass. A fraction such
// as 1.5 is no integer and is refused.
bool FitsInt32(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<std::int32_t>::max()};
    if (!value.is_number_integer()) return false;
    const std::int64_t v = value.get<std::int64_t>();
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

// Decodes each character to its code point, since the byte patterns alone do not rule out every
// invalid form. For example C3 A9 has one extra byte: 0x03 shifted left by 6, joined with 0x29,
// gives 0xE9.
bool IsValidUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t code = lead;
        if (lead >= 0x80) {
            if ((lead & 0xE0) == 0xC0)
                extra = 1, code = lead & 0x1F;
            else if ((lead & 0xF0) == 0xE0)
                extra = 2, code = lead & 0x0F;
            else if ((lead & 0xF8) == 0xF0)
                extra = 3, code = lead & 0x07;
            else
                return false;
        }
        // A sequence cut off by the end of the text fails here, before the loop below could read
        // past it.
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, UTF-16 surrogates and values past U+10FFFF are not UTF-8.
        constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        // The bytes C0 80 decode to 0, below the 0x80 that a two-byte form must reach, so they are
        // refused.
        if (code < kSmallest[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

OnlineCheck::OnlineCheck(OnlineServices services) : services(std::move(services)) {}

bool OnlineCheck::CheckInternetConnection() {
    engine::Network* network = services.network.get();
    // Cleared first, so that the early returns below do not report the previous check's time.
    lastCheckMilliseconds = 0;
    if (!services.settings.MayGoOnline() || !network) return false;
    // Reachable over a carrier's data network or a local network alike: the ping decides.
    if (!network->IsReachable()) return false;
    auto ping = network->StartPing(services.settings.pingAddress, services.settings.pingPort,
                                   std::chrono::duration<double>(waitingTime));
    pingStartTime = network->Now();
    const bool done = ping->WaitFor(std::chrono::duration<double>(waitingTime));
    lastCheckMilliseconds = (network->Now() - pingStartTime) * 1000.0;
    return done;
}

std::string OnlineCheck::GetHtmlFromUri(const std::string& resource) {
    if (!services.http || services.settings.offline) return {};
    engine::HttpResponse response = services.http->Get(resource);
    if (!response.completed || response.status < 200 || response.status > 298) return {};
    if (!IsValidUtf8(response.body)) return {};
    return std::move(response.body);
}

FetchedConfiguration OnlineCheck::LoadServerConfigurations(bool online) {
    if (!online || services.settings.configServer.empty()) return {};
    return ReadConfiguration(GetHtmlFromUri(services.settings.configServer + kConfigurationPath));
}

nlohmann::json OnlineCheck::ConfigurationMembers(const Configuration& record) {
    nlohmann::json members = nlohmann::json::object();
    for (const Member& member : kMembers) members[member.name] = record.*member.field;
    return members;
}

FetchedConfiguration OnlineCheck::ReadConfiguration(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value, which fails the object
    // test below.
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    FetchedConfiguration fetched;
    if (!object.is_object()) return fetched;
    // Set for any JSON object, even an empty one whose record is all defaults.
    fetched.fromServer = true;
    for (const Member& member : kMembers) {
        auto value = object.find(member.name);
        // Members are judged one by one: with powerShotPrice at -5 and superShotPrice at 300, the
        // first keeps its default and the second becomes 300.
        if (value == object.end() || !FitsInt32(*value)) continue;
        const auto number = value->get<std::int32_t>();
        // A price below zero would hand crystals out with every purchase.
        if (member.isPrice && number < 0) continue;
        fetched.record.*member.field = number;
    }
    return fetched;
}
