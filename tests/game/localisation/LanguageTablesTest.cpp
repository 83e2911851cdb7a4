#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/localisation/LanguageEnglish.h"
#include "game/localisation/LanguageMaster.h"

namespace {

TEST(LanguageMaster, KeysAreTheHundredAndEightTextsInScreenOrderAndStartUnset) {
    auto keys = LanguageMaster::Keys();
    ASSERT_EQ(keys.size(), 108u);
    std::set<std::string_view> names;
    for (const auto& key : keys) names.insert(key.name);
    EXPECT_EQ(names.size(), keys.size()) << "a key is listed twice";
    EXPECT_EQ(keys[0].name, "menuTxtCredits");
    EXPECT_EQ(keys[16].name, "storeTxtYouHave");
    EXPECT_EQ(keys[87].name, "scoreNewBestText");
    EXPECT_EQ(keys[107].name, "hudTxtInvertedGravityLabel");

    LanguageMaster blank;
    for (const auto& key : keys) EXPECT_FALSE(blank.*key.text) << key.name;
}

TEST(LanguageEnglish, SetsEveryKeyToAText) {
    LanguageEnglish english;
    for (const auto& key : LanguageMaster::Keys()) {
        const auto& text = english.*key.text;
        ASSERT_TRUE(text.has_value()) << key.name;
        EXPECT_FALSE(text->empty()) << key.name;
    }
}

}  // namespace
