// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/services/OnlineSettings.h"

#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Checks how online settings are read from a JSON file and how a ping target is split into host
// and port. The fixture writes a given text to a file in a temporary folder and reads it straight
// back, so a later text in the same test replaces the earlier one. Messages from reading gather in
// a shared stream, which lets the tests tell a silent default from a reported one. The ping target
// test needs neither file nor log and works on plain settings objects.
class OnlineSettingsTest : public ::testing::Test {
protected:
    // The output stream is a temporary, so it is flushed and closed at the end of its statement,
    // before Read opens the same path.
    OnlineSettings ReadText(const std::string& text) {
        std::ofstream(dir / "settings.json") << text;
        return OnlineSettings::Read(dir / "settings.json", log);
    }
    TempFolder dir{"voltrix-settings"};
    std::ostringstream log;
};

TEST_F(OnlineSettingsTest, NothingSetIsOffline) {
    const OnlineSettings missing = OnlineSettings::Read(dir / "none.json", log);
    EXPECT_FALSE(missing.MayGoOnline());
    EXPECT_TRUE(missing.configServer.empty() && missing.analyticsUrl.empty() && missing.privacyPolicyUrl.empty());
    EXPECT_EQ(log.str(), "") << "a missing file is the normal case";
}

TEST_F(OnlineSettingsTest, ReadsEachMemberAndKeepsTheDefaultOfABadOne) {
    const OnlineSettings s = ReadText(
        R"({"pingAddress": "192.0.2.10", "pingPort": 8443, "configServer": "https://c.example",
            "analyticsUrl": "https://a.example/e", "privacyPolicyUrl": "https://p.example", "other": 1})");
    EXPECT_TRUE(s.MayGoOnline());
    EXPECT_EQ(s.pingAddress, "192.0.2.10");
    EXPECT_EQ(s.pingPort, 8443);
    EXPECT_EQ(s.configServer, "https://c.example");
    EXPECT_EQ(s.analyticsUrl, "https://a.example/e");
    EXPECT_EQ(s.privacyPolicyUrl, "https://p.example");

    // Each port fails in its own way: 0 and 65536 lie just outside 1 to 65535, "80" is a string,
    // 80.5 is not whole and -1 is negative. The address beside it is a number where text is
    // expected, so both members must fall back independently.
    for (const char* port : {"0", "65536", "\"80\"", "80.5", "-1"}) {
        const OnlineSettings bad = ReadText(std::string(R"({"pingAddress": 7, "pingPort": )") + port + "}");
        EXPECT_EQ(bad.pingPort, OnlineSettings::kDefaultPingPort) << port;
        EXPECT_EQ(bad.pingAddress, "") << port;
    }
    EXPECT_NE(log.str(), "");
}

TEST_F(OnlineSettingsTest, AFileThatIsNotAJsonObjectGivesTheDefaults) {
    for (const char* text : {"", "[\"192.0.2.10\"]", "{\"pingAddress\": \"192.0.2.10\"", "\xff\xfe"}) {
        // Cleared for each text, so that the message found below must come from this one and not
        // from an earlier pass.
        log.str("");
        EXPECT_FALSE(ReadText(text).MayGoOnline()) << text;
        EXPECT_NE(log.str(), "") << text;
    }
}

TEST_F(OnlineSettingsTest, TakesOnlyTheAddressesTheCommandLineWouldTake) {
    const OnlineSettings s = ReadText(R"({"configServer": "file:///etc", "privacyPolicyUrl": "file:///etc/passwd",
                                          "analyticsUrl": "http://", "pingAddress": "192.0.2.10"})");
    EXPECT_EQ(s.configServer, "");
    EXPECT_EQ(s.privacyPolicyUrl, "");
    EXPECT_EQ(s.analyticsUrl, "");
    EXPECT_EQ(s.pingAddress, "192.0.2.10");
    for (const char* name : {"configServer", "privacyPolicyUrl", "analyticsUrl"})
        EXPECT_NE(log.str().find(std::string("\"") + name + "\" is not an http:// or https:// address"),
                  std::string::npos)
            << log.str();
}

TEST_F(OnlineSettingsTest, AFolderOrAPipeInThePlaceOfTheFileGivesTheDefaults) {
    fs::create_directory(dir / "settings.json");
    EXPECT_FALSE(OnlineSettings::Read(dir / "settings.json", log).MayGoOnline());
    // Nothing ever writes to this pipe, so an ordinary blocking open for reading would hang the
    // test. Read has to recognise the file type instead of waiting for data.
    ASSERT_EQ(mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    EXPECT_FALSE(OnlineSettings::Read(dir / "pipe.json", log).MayGoOnline());
    EXPECT_NE(log.str().find("(it is a folder, not a file); using no online services"), std::string::npos) << log.str();
    EXPECT_NE(log.str().find("(it is not a regular file); using no online services"), std::string::npos) << log.str();
}

TEST(OnlineSettingsPingTarget, TakesAHostWithOrWithoutAPort) {
    struct Case {
        const char* text;
        bool accepted;
        const char* host;
        int port;
    };
    // "::1" has more than one colon and is taken whole as a host; splitting it at the last colon
    // would wrongly give port 1. A refused target expects the values of a fresh object, so a
    // failed call must not leave half a result behind.
    const Case cases[] = {
        {"192.0.2.1", true, "192.0.2.1", OnlineSettings::kDefaultPingPort},
        {"example.org:53", true, "example.org", 53},
        {"::1", true, "::1", OnlineSettings::kDefaultPingPort},
        {"host:0", false, "", OnlineSettings::kDefaultPingPort},
        {"host:65536", false, "", OnlineSettings::kDefaultPingPort},
        {"host:", false, "", OnlineSettings::kDefaultPingPort},
        {"host:8x", false, "", OnlineSettings::kDefaultPingPort},
    };
    for (const Case& c : cases) {
        OnlineSettings s;
        EXPECT_EQ(s.SetPingTarget(c.text), c.accepted) << c.text;
        EXPECT_EQ(s.pingAddress, c.host) << c.text;
        EXPECT_EQ(s.pingPort, c.port) << c.text;
    }
}

}  // namespace
