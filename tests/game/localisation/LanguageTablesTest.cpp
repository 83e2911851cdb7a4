// SPDX-License-Identifier: MIT
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/localisation/LanguageChinese.h"
#include "game/localisation/LanguageEnglish.h"
#include "game/localisation/LanguageMaster.h"
#include "game/localisation/LanguagePolish.h"
#include "game/localisation/LanguagePortuguese.h"

namespace {

// Checks the per-language text tables by walking one shared key list, in which an entry pairs a
// name with a pointer to an optional string member of the base table. That pointer reads the same
// text from whichever language object it is applied to, so the tests can loop over tables and keys
// together. This lookup finds a text by name and returns a pointer into the table passed in, so
// the table must outlive the result. Null means the text is unset or the name is unknown; only the
// unknown name also records a test failure.
const std::string* TextOf(const LanguageMaster& table, std::string_view keyName) {
    for (const auto& key : LanguageMaster::Keys())
        if (key.name == keyName) return (table.*key.text) ? &*(table.*key.text) : nullptr;
    ADD_FAILURE() << "no key " << keyName;
    return nullptr;
}

TEST(LanguageMaster, KeysAreTheHundredAndFiftyThreeTextsInScreenOrderAndStartUnset) {
    auto keys = LanguageMaster::Keys();
    // Stops the test on a wrong size, because the fixed indexes below reach up to 151.
    ASSERT_EQ(keys.size(), 153u);
    std::set<std::string_view> names;
    for (const auto& key : keys) names.insert(key.name);
    // The set drops repeated names, so one duplicate among 153 keys would leave 152 here.
    EXPECT_EQ(names.size(), keys.size()) << "a key is listed twice";
    // These samples pin the order, which the size alone cannot: moving a key from the end to the
    // front keeps 153 entries but shifts "storeTxtYouHave" from 16 to 17.
    EXPECT_EQ(keys[0].name, "menuTxtCredits");
    EXPECT_EQ(keys[16].name, "storeTxtYouHave");
    EXPECT_EQ(keys[87].name, "scoreNewBestText");
    EXPECT_EQ(keys[107].name, "hudTxtInvertedGravityLabel");
    EXPECT_EQ(keys[113].name, "controlTxtReduceEffects");
    EXPECT_EQ(keys[118].name, "controlTxtFullScreen");
    EXPECT_EQ(keys[145].name, "keysTxtReturn");
    EXPECT_EQ(keys[151].name, "watchTxtLeave");

    LanguageMaster blank;
    // Tests whether the optional holds a value, not whether its string is empty; an empty string
    // would count as set and fail.
    for (const auto& key : keys) EXPECT_FALSE(blank.*key.text) << key.name;
}

TEST(LanguageTables, EnglishPortugueseAndChineseSetEveryKeyToAText) {
    std::unique_ptr<LanguageMaster> tables[] = {std::make_unique<LanguageEnglish>(),
                                                std::make_unique<LanguagePortuguese>(),
                                                std::make_unique<LanguageChinese>()};
    for (const auto& table : tables)
        for (const auto& key : LanguageMaster::Keys()) {
            const auto& text = (*table).*key.text;
            // An unset text ends the test here, since the next line dereferences it. An empty one
            // is only reported, and the loop goes on.
            ASSERT_TRUE(text.has_value()) << key.name;
            EXPECT_FALSE(text->empty()) << key.name;
        }
}

// Texts a plain translation of the English would not give: words left in English, other
// wording, and texts that differ where the English ones are equal.
TEST(LanguageTables, PortugueseAndChineseKeepTheirOwnWordingWhereItDepartsFromTheEnglish) {
    struct Row {
        const char* key;
        const char* portuguese;
        const char* chinese;
    };
    // Two rows show texts that part in one language only: "controlTxtLogo" and
    // "helpTxtTapToFlyTitle" are "controls" and "controles" in Portuguese, yet both are "控制" in
    // Chinese.
    const Row rows[] = {
        {"menuTxtPlay", "jogar", "游戏"},
        {"storeTxtPowerShotTitle", "POWER SHOT", "强力射击"},
        {"storeTxtPowerShieldTitle", "SUPER ESCUDO", "强力护盾"},
        {"storeTxtPowerShieldDescription", "protege de 1 tiro", "免受1次射击伤害"},
        {"storeTxtOneCrystalShotTitle", "CRISTAL ESPECIAL", "一个水晶一次射击"},
        {"storeTxtHelpSpaceStoreTitlePowerup", "TIRO DUPLO", "强力射击"},
        {"storeTxtHelpHowToBuyDescriptionPowerup", "você pode atirar 2 vezes", "你可以发射2次"},
        {"storeTxtHelpSpaceStoreIconPowerup", "toque o ícone do item para comprar e usar", "点击物品图标可装备并使用"},
        {"storeTxtHowToEquipDescription", "toque o ícone do item para equipar e usar", "点击物品图标可装备并使用"},
        {"controlTxtLogo", "controls", "控制"},
        {"helpTxtTapToFlyTitle", "controles", "控制"},
        {"scoreTxtGameOverLabel", "game over", "游戏结束"},
        {"scoreNewBestText", "novo recorde!", "新最高分"},
        {"readyTxtReadyLabel", "pronto?", "准备好了？"},
        {"alertTxtLoading", "carregando...", "载入中"},
        {"alertTxtConnectionErrorContinueDescription", "você precisa estar conectado para continuar jogando Voltrix",
         "你必须连接到互联网才能继续玩Voltrix"},
        {"continueTxtNoText", "não", "否"},
    };
    LanguagePortuguese portuguese;
    LanguageChinese chinese;
    for (const auto& row : rows) {
        const std::string* pt = TextOf(portuguese, row.key);
        const std::string* zh = TextOf(chinese, row.key);
        // Both pointers must be set before they are dereferenced below; a missing text ends the
        // test at this row.
        ASSERT_TRUE(pt && zh) << row.key;
        EXPECT_EQ(*pt, row.portuguese) << row.key;
        EXPECT_EQ(*zh, row.chinese) << row.key;
    }
}

// Texts once misspelt or miscounted: the power shot fires 2 shots in every language.
TEST(LanguageTables, MendedTextsReadRight) {
    struct Row {
        // The owning pointer makes a row move-only, so the loop below takes rows by reference.
        std::unique_ptr<LanguageMaster> table;
        const char* key;
        const char* text;
    };
    Row rows[] = {
        {std::make_unique<LanguageEnglish>(), "helpTxtReleaseToFallDescription", "release to fall"},
        {std::make_unique<LanguagePortuguese>(), "storeTxtPowerShieldDescription", "protege de 1 tiro"},
        {std::make_unique<LanguageChinese>(), "storeTxtHelpHowToBuyDescriptionPowerup", "你可以发射2次"},
    };
    for (const auto& row : rows) {
        const std::string* text = TextOf(*row.table, row.key);
        ASSERT_TRUE(text) << row.key;
        EXPECT_EQ(*text, row.text) << row.key;
    }
}

TEST(LanguageTables, PolishHasOnlyTheMainMenuWords) {
    LanguagePolish polish;
    const std::set<std::string_view> translated = {"menuTxtCredits", "menuTxtHighscores",  "menuTxtPlay",
                                                   "menuTxtStore",   "menuTxtFreeCrystal", "menuTxtMusicBar",
                                                   "menuTxtSfxBar"};
    int unset = 0;
    for (const auto& key : LanguageMaster::Keys()) {
        // A text has three states here: unset, set but empty, and set to a word. Unset ones are
        // counted and skipped before the string is read.
        const auto& text = polish.*key.text;
        if (!text) {
            ++unset;
            continue;
        }
        // Checks both directions: a listed key must have a word, and a set key outside the list
        // must be empty.
        EXPECT_EQ(text->empty(), !translated.contains(key.name)) << key.name;
    }
    // With the seven words set, 153 - 11 - 7 leaves 135 texts that are set but empty.
    EXPECT_EQ(unset, 11);
    // Compares the optional itself with the literal, so an unset text fails the check instead of
    // being dereferenced.
    EXPECT_EQ(polish.menuTxtCredits, "Twórcy");
    EXPECT_EQ(polish.menuTxtSfxBar, "SFx");
}

}  // namespace
