// SPDX-License-Identifier: MIT
#include "game/services/OnlineSettings.h"

#include <cstdlib>
#include <ostream>

#include "engine/JsonFile.h"

namespace {

// Builds the online settings from a JSON file and from command-line text. Reading starts from the
// defaults and replaces one member at a time, so a bad member costs only itself and a line in the
// log. The port range and the web address test are each kept in one function, which the file's
// members and the other callers share.
bool ValidPort(long port) { return port >= 1 && port <= 65535; }

void ReadText(const nlohmann::json& object, const char* name, std::string& field, std::ostream& log) {
    auto member = object.find(name);
    if (member == object.end()) return;
    if (member->is_string())
        field = member->get<std::string>();
    else
        log << "settings: \"" << name << "\" is not a text; ignored\n";
}

// An address is used only when it is one the command line would take too: a file:// page
// would be opened with the desktop's opener, a file:// server read from the disk.
void ReadAddress(const nlohmann::json& object, const char* name, std::string& field, std::ostream& log) {
    // Read into a local first, so a refused address never reaches the field. It stays empty when
    // the member is missing, is not a text (already logged by ReadText) or is itself empty, and
    // the field then keeps its value.
    std::string text;
    ReadText(object, name, text, log);
    if (text.empty()) return;
    if (OnlineSettings::IsWebAddress(text))
        field = text;
    else
        log << "settings: \"" << name << "\" is not an http:// or https:// address; ignored\n";
}

void ReadPort(const nlohmann::json& object, int& field, std::ostream& log) {
    auto member = object.find("pingPort");
    if (member == object.end()) return;
    if (member->is_number_integer() && ValidPort(member->get<long>()))
        field = member->get<int>();
    else
        log << "settings: \"pingPort\" is not a port number from 1 to 65535; ignored\n";
}

}  // namespace

std::filesystem::path OnlineSettings::DefaultFile() {
    // A relative XDG_CONFIG_HOME is invalid by the XDG rules and is ignored.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // An empty variable counts as unset, and so falls through to HOME.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "voltrix" / "settings.json";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".config" / "voltrix" / "settings.json";
    // With neither variable usable, the path is empty.
    return {};
}

OnlineSettings OnlineSettings::Read(const std::filesystem::path& file, std::ostream& log) {
    OnlineSettings settings;
    std::string problem;
    const nlohmann::json object = engine::jsonfile::Load(file, problem);
    // Load reports a missing file as a discarded value with no problem text; a discarded value
    // with a problem goes on to the log line below.
    if (object.is_discarded() && problem.empty()) return settings;  // none: offline, silently
    if (!object.is_object()) {
        log << "settings: " << file.string() << " is not a JSON object"
            << (problem.empty() ? "" : " (it " + problem + ")") << "; using no online services\n";
        return settings;
    }
    ReadText(object, "pingAddress", settings.pingAddress, log);
    ReadPort(object, settings.pingPort, log);
    ReadAddress(object, "configServer", settings.configServer, log);
    ReadAddress(object, "analyticsUrl", settings.analyticsUrl, log);
    ReadAddress(object, "privacyPolicyUrl", settings.privacyPolicyUrl, log);
    return settings;
}

bool OnlineSettings::IsWebAddress(std::string_view text) {
    for (std::string_view scheme : {"http://", "https://"})
        if (text.size() > scheme.size() && text.starts_with(scheme)) return true;
    return false;
}

bool OnlineSettings::SetPingTarget(const std::string& target) {
    // Finding the last colon and comparing it with the first tells one colon from several.
    // "host:8443" is split into "host" and 8443, while a text with two or more colons is taken
    // whole and leaves pingPort as it was.
    const auto colon = target.rfind(':');
    // One colon separates a port; more are an IPv6 address without one.
    if (colon == std::string::npos || target.find(':') != colon) {
        pingAddress = target;
        return true;
    }
    const std::string digits = target.substr(colon + 1);
    char* end = nullptr;
    const long port = std::strtol(digits.c_str(), &end, 10);
    // "host:" fails on the empty digits, "host:80x" on the leftover x and "host:70000" on the
    // range. Both fields are assigned only after this test, so a failure changes neither.
    if (digits.empty() || *end != '\0' || !ValidPort(port)) return false;
    pingAddress = target.substr(0, colon);
    pingPort = static_cast<int>(port);
    return true;
}
