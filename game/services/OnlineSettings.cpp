/*
 * Builds the settings from a JSON file or from a ping target given as text. Read starts from the
 * defaults and overwrites one member at a time, so a bad member does not spoil the others.
 * DefaultFile only picks a path from the environment, without looking at the disk.
 */
#include "game/services/OnlineSettings.h"

#include <cstdlib>
#include <fstream>
#include <ostream>

#include <nlohmann/json.hpp>

namespace {

bool ValidPort(long port) { return port >= 1 && port <= 65535; }

void ReadText(const nlohmann::json& object, const char* name, std::string& field, std::ostream& log) {
    auto member = object.find(name);
    if (member == object.end()) return;
    if (member->is_string())
        field = member->get<std::string>();
    else
        log << "settings: \"" << name << "\" is not a text; ignored\n";
}

void ReadPort(const nlohmann::json& object, int& field, std::ostream& log) {
    auto member = object.find("pingPort");
    if (member == object.end()) return;
    // The type is tested first, because get on a text would throw. The range is tested on the
    // long, before the value is narrowed to int.
    if (member->is_number_integer() && ValidPort(member->get<long>()))
        field = member->get<int>();
    else
        log << "settings: \"pingPort\" is not a port number from 1 to 65535; ignored\n";
}

}  // namespace

std::filesystem::path OnlineSettings::DefaultFile() {
    // A relative XDG_CONFIG_HOME is invalid by the XDG rules and is ignored.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "voltrix" / "settings.json";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".config" / "voltrix" / "settings.json";
    // With neither variable usable the path is empty, which Read treats as a missing file.
    return {};
}

OnlineSettings OnlineSettings::Read(const std::filesystem::path& file, std::ostream& log) {
    OnlineSettings settings;
    std::error_code error;
    // The overload with an error code does not throw when the file system reports an error; the
    // file then counts as missing.
    if (file.empty() || !std::filesystem::exists(file, error)) return settings;
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened or parsed gives a discarded value instead of an exception, and
    // takes the branch below.
    const nlohmann::json object = nlohmann::json::parse(in, nullptr, false);
    if (!object.is_object()) {
        log << "settings: " << file.string() << " is not a JSON object; using no online services\n";
        return settings;
    }
    ReadText(object, "pingAddress", settings.pingAddress, log);
    ReadPort(object, settings.pingPort, log);
    ReadText(object, "configServer", settings.configServer, log);
    ReadText(object, "analyticsUrl", settings.analyticsUrl, log);
    ReadText(object, "privacyPolicyUrl", settings.privacyPolicyUrl, log);
    return settings;
}

bool OnlineSettings::SetPingTarget(const std::string& target) {
    // "host:8443" has one colon and is split there. In "::1" the first and last colons differ, so
    // the whole text becomes the address and pingPort stays as it was.
    const auto colon = target.rfind(':');
    // One colon separates a port; more are an IPv6 address without one.
    if (colon == std::string::npos || target.find(':') != colon) {
        pingAddress = target;
        return true;
    }
    const std::string digits = target.substr(colon + 1);
    char* end = nullptr;
    const long port = std::strtol(digits.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "80a" leaves end on the "a" and is
    // refused. A number too large for a long comes back as the largest one and fails ValidPort.
    if (digits.empty() || *end != '\0' || !ValidPort(port)) return false;
    pingAddress = target.substr(0, colon);
    pingPort = static_cast<int>(port);
    return true;
}
