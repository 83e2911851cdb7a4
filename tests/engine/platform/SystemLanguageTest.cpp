// SPDX-License-Identifier: MIT
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/SystemLanguage.h"

namespace {

using engine::SystemLanguage;

// The cases fix how much of a locale counts. A codeset after '.' or a modifier after '@' changes
// nothing, '_' and '-' both separate the parts, and "EN_us" shows that case is ignored. Among the
// languages here the script or region chooses between results for Chinese alone: "pt_BR" and
// "pt_PT" are both Portuguese, while "zh_CN" and "zh_TW" differ.
TEST(SystemLanguage, LocalesMapToTheirLanguage) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    const Case cases[] = {
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"pt_PT", SystemLanguage::Portuguese},
        {"pt", SystemLanguage::Portuguese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-Hant-CN", SystemLanguage::ChineseTraditional},  // the script wins over the region
        {"zh", SystemLanguage::Chinese},
        {"pl_PL.UTF-8", SystemLanguage::Polish},
        {"fr_CA", SystemLanguage::French},
        {"de_DE@euro", SystemLanguage::German},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"nb_NO", SystemLanguage::Norwegian},
        {"EN_us", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"", SystemLanguage::Unknown},
        {"_BR", SystemLanguage::Unknown},
        {"12_34", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
        {"portuguese", SystemLanguage::Unknown},
        {"português", SystemLanguage::Unknown},
    };
    // The locale is quoted in the failure message so that the empty one can still be seen.
    for (const auto& c : cases) EXPECT_EQ(engine::LanguageOfLocale(c.locale), c.language) << '"' << c.locale << '"';
}

// An entry may itself be a colon-separated list, searched from left to right before the next
// entry. In the first check "" and "xx" are passed over, and "fr_FR" is met before "pt_BR" and
// "de".
TEST(SystemLanguage, TheFirstKnownLocaleOfTheListsWins) {
    EXPECT_EQ(engine::FirstKnownLanguage({"", "xx", "fr_FR:pt_BR", "de"}), SystemLanguage::French);
    EXPECT_EQ(engine::FirstKnownLanguage({"tlh:zh_TW:en"}), SystemLanguage::ChineseTraditional);
    // Entries made only of separators hold no language, so the search ends as it does for an empty
    // list.
    EXPECT_EQ(engine::FirstKnownLanguage({"::", "@", "."}), SystemLanguage::Unknown);
    EXPECT_EQ(engine::FirstKnownLanguage({}), SystemLanguage::Unknown);
}

// An offered language beats a known one that stands earlier in the chain: "fr:pt" gives
// Portuguese. With nothing offered in the chain, the first known one is returned although it is
// not offered, as "fr:de" gives French.
TEST(SystemLanguage, TheFirstOfferedLanguageOfTheChainWinsElseTheFirstKnown) {
    // English stands first here, yet "pt:en" must give Portuguese: the order of the locales
    // decides, not the order of the offer.
    const std::vector<SystemLanguage> offered = {SystemLanguage::English, SystemLanguage::Portuguese};
    struct Case {
        std::vector<std::string> locales;
        SystemLanguage language;
    };
    const Case cases[] = {
        {{"fr:pt"}, SystemLanguage::Portuguese}, {{"fr_FR", "de:xx", "pt_BR.UTF-8"}, SystemLanguage::Portuguese},
        {{"pt:en"}, SystemLanguage::Portuguese}, {{"fr:de"}, SystemLanguage::French},
        {{"xx:fr"}, SystemLanguage::French},     {{"xx", ""}, SystemLanguage::Unknown},
    };
    // The message uses front(), so every case needs at least one locale.
    for (const auto& c : cases)
        EXPECT_EQ(engine::FirstOfferedLanguage(c.locales, offered), c.language) << c.locales.front();
}

// Two names for the same language would fail the round trip, since a language gives back a single
// name.
TEST(SystemLanguage, NamesAreExactAndRoundTrip) {
    for (auto name : engine::SystemLanguageNames()) {
        auto language = engine::SystemLanguageNamed(name);
        // This must stop the test on failure, because the next line dereferences the optional.
        ASSERT_TRUE(language) << name;
        EXPECT_EQ(engine::SystemLanguageName(*language), name);
    }
    EXPECT_EQ(engine::SystemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    EXPECT_FALSE(engine::SystemLanguageNamed("portuguese"));
    EXPECT_FALSE(engine::SystemLanguageNamed(""));
}

// The locale variables of the process, put back as they were after each test.
class DesktopLocale : public ::testing::Test {
protected:
    // The order matters to the fixture: saved[i] belongs to kVariables[i].
    static constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override {
        // The tests start with none of these variables set, so the machine's own language cannot
        // reach them.
        for (const char* v : kVariables) {
            const char* value = std::getenv(v);
            // The text is copied before unsetenv, since a pointer from getenv need not outlive a
            // change to the environment. nullopt keeps "was not set" apart from "was set to
            // nothing".
            saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(v);
        }
    }
    // A variable that was not set is removed again rather than left empty. The 1 given to setenv
    // overwrites whatever the test put there.
    void TearDown() override {
        for (size_t i = 0; i < saved.size(); ++i)
            saved[i] ? setenv(kVariables[i], saved[i]->c_str(), 1) : unsetenv(kVariables[i]);
    }
    std::vector<std::optional<std::string>> saved;
};

TEST_F(DesktopLocale, IsReadFromTheVariablesAndUnknownWithoutThem) {
    EXPECT_EQ(engine::DesktopLanguage(), SystemLanguage::Unknown);
    setenv("LANG", "pt_BR.UTF-8", 1);
    EXPECT_EQ(engine::DesktopLanguage(), SystemLanguage::Portuguese);
    setenv("LANG", "zh_HK.UTF-8", 1);
    EXPECT_EQ(engine::DesktopLanguage(), SystemLanguage::ChineseTraditional);
    // A value that is set but names no language gives the same result as no variable at all.
    setenv("LANG", "garbage!", 1);
    EXPECT_EQ(engine::DesktopLanguage(), SystemLanguage::Unknown);
}

// Each step sets a stronger variable while the weaker ones stay set, so every check shows one
// overruling another: LANGUAGE, then LC_ALL, then LC_MESSAGES, then LANG.
TEST_F(DesktopLocale, TheVariablesCountInTheOrderTheDesktopsProgramsReadThem) {
    setenv("LANG", "en_US.UTF-8", 1);
    setenv("LC_MESSAGES", "pl_PL.UTF-8", 1);
    EXPECT_EQ(engine::DesktopLanguage(), SystemLanguage::Polish);
    setenv("LC_ALL", "pt_BR.UTF-8", 1);
    EXPECT_EQ(engine::DesktopLanguage(), SystemLanguage::Portuguese);
    setenv("LANGUAGE", "zh_TW:en", 1);
    EXPECT_EQ(engine::DesktopLanguage(), SystemLanguage::ChineseTraditional);
    // With LANGUAGE emptied the answer falls back to LC_ALL, which still holds "pt_BR.UTF-8".
    setenv("LANGUAGE", "", 1);  // empty is not set
    EXPECT_EQ(engine::DesktopLanguage(), SystemLanguage::Portuguese);
}

TEST_F(DesktopLocale, LanguageIsAChainOfFallbacksIgnoredUnderTheCLocale) {
    const std::vector<SystemLanguage> offered = {SystemLanguage::English, SystemLanguage::Portuguese};
    // LANGUAGE stays "fr:pt" to the end of the test. Portuguese therefore means that the chain was
    // followed, and English that the locale switched it off.
    setenv("LANGUAGE", "fr:pt", 1);
    EXPECT_EQ(engine::DesktopLanguage(offered), SystemLanguage::Portuguese);
    struct Case {
        const char* variable;
        const char* locale;
        SystemLanguage language;
    };
    const Case cases[] = {
        {"LANG", "C", SystemLanguage::English},
        {"LANG", "de_DE.UTF-8", SystemLanguage::Portuguese},
        {"LC_ALL", "C.UTF-8", SystemLanguage::English},
        {"LC_ALL", "POSIX", SystemLanguage::English},
    };
    for (const auto& c : cases) {
        setenv(c.variable, c.locale, 1);
        EXPECT_EQ(engine::DesktopLanguage(offered), c.language) << c.variable << "=" << c.locale;
        // Without this, the LANG of one case would still be set in the next.
        unsetenv(c.variable);
    }
    // LANG alone would switch the chain off here, as the first case showed.
    setenv("LANG", "C", 1);
    setenv("LC_ALL", "pt_BR.UTF-8", 1);  // the locale is LC_ALL's, so LANGUAGE counts again
    EXPECT_EQ(engine::DesktopLanguage(offered), SystemLanguage::Portuguese);
}

}  // namespace
