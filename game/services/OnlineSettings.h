// SPDX-License-Identifier: MIT
#pragma once
// Where the online services are reached, from $XDG_CONFIG_HOME/voltrix/settings.json and the
// command line. Nothing is set by default, and then the game is offline: it makes no network
// traffic at all unless the player or a packager sets an address.
//
//   {"pingAddress": "192.0.2.10", "pingPort": 443,
//    "configServer": "https://example.org", "analyticsUrl": "https://example.org/events",
//    "privacyPolicyUrl": "https://example.org/privacy"}
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

struct OnlineSettings {
    static constexpr int kDefaultPingPort = 443;

    std::string pingAddress;  // host the connectivity check connects to; empty: offline
    int pingPort = kDefaultPingPort;
    std::string configServer;      // base address; the configuration is its "/game/file.txt"
    std::string analyticsUrl;      // where analytics events are POSTed; empty: kept on disk only
    std::string privacyPolicyUrl;  // the page the help screen's privacy-policy control opens
    bool offline = false;          // forced off: no ping, no fetch, no upload

    // Whether the connectivity check may touch the network at all.
    bool MayGoOnline() const { return !offline && !pingAddress.empty(); }

    // $XDG_CONFIG_HOME/voltrix/settings.json, else $HOME/.config/voltrix/settings.json.
    static std::filesystem::path DefaultFile();
    // The settings in `file`. A missing file gives the defaults silently; a file that is not a
    // JSON object (or not a regular file, unreadable, too large, nested too deeply) gives the
    // defaults, and a member of the wrong type or out of range (an address that is not http or
    // https) keeps its default, each with one line on `log`. Unknown members are ignored.
    static OnlineSettings Read(const std::filesystem::path& file, std::ostream& log);
    // An http:// or https:// address with something after the scheme.
    static bool IsWebAddress(std::string_view text);
    // "host" or "host:port" into pingAddress and pingPort; false (nothing changed) when the
    // port is not a number from 1 to 65535.
    bool SetPingTarget(const std::string& target);
};
