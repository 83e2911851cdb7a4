// SPDX-License-Identifier: MIT
#include "game/core/PersistenceHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/Base64.h"
#include "engine/Preferences.h"
#include "game/core/BinaryBoolean.h"

#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Checks how booleans are kept as text in the preferences store: what Save writes, what Load
// accepts, and what happens without a store. PersistenceHelper works on one store pointer shared
// by the tests, which the fixture sets to a fresh file and clears again afterwards. Save turns a
// bool into a binary stream and then Base64 text under the key's name, and Load goes the other
// way, giving false for whatever does not parse. These two constants are the exact texts expected
// for true and false.
constexpr const char* kTrueText = "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=";
constexpr const char* kFalseText = "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAAs=";

class PersistenceHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = engine::Preferences::Open(dir / "voltrix.db", log);
        // The helper gets a raw pointer and the fixture keeps ownership, so the store has to live
        // as long as the helper may use it.
        PersistenceHelper::UseStore(store.get());
    }
    void TearDown() override {
        // The helper lets go first; in the other order it would hold a pointer to a destroyed
        // store.
        PersistenceHelper::UseStore(nullptr);
        store.reset();
    }

    // Writes straight to the store, past PersistenceHelper, so that a test can plant text that
    // Save would not produce.
    void StoreText(DataKey key, const std::string& text) { store->SetString(std::string(DataKeyName(key)), text); }
    std::string StoredText(DataKey key) { return store->GetString(std::string(DataKeyName(key))); }

    // Members are destroyed in reverse order, so the store goes before the log it was opened with
    // and before the folder that holds its file.
    TempFolder dir{"voltrix-persist"};
    std::ostringstream log;
    std::unique_ptr<engine::Preferences> store;
};

TEST(DataKey, NamesAreTheStoreKeys) {
    // Both columns are fixed by saved data: the name is the key in the store, so renaming one
    // would orphan the values players already have. The numbers pin the enumerators' order.
    const std::vector<std::pair<int, const char*>> table = {
        {0, "FirstGameExecution"},  {1, "Crystals"},
        {2, "HighScore"},           {3, "GameplayTutorial"},
        {4, "SpaceStoreTutorial"},  {5, "HowToBuyTutorial"},
        {6, "HowToEquipTutorial"},  {7, "FirstEquippedItem"},
        {8, "EquippedBarTutorial"}, {9, "HowToGetYellowCrystalTutorial"},
        {10, "Continue"},           {11, "InputType"},
        {12, "DeathsToDisplayAd"},  {13, "EffectStore"},
        {14, "MusicConfigEnabled"}, {15, "SFXConfigEnabled"},
    };
    for (const auto& [value, name] : table) EXPECT_EQ(DataKeyName(static_cast<DataKey>(value)), name) << value;
    // One past the last key and one before the first both give an empty name instead of reading
    // outside the names.
    EXPECT_EQ(DataKeyName(static_cast<DataKey>(16)), "");
    EXPECT_EQ(DataKeyName(static_cast<DataKey>(-1)), "");
}

TEST_F(PersistenceHelperTest, SavedTextIsTheExactBooleanStream) {
    PersistenceHelper::Save(DataKey::MusicConfigEnabled, true);
    PersistenceHelper::Save(DataKey::SFXConfigEnabled, false);
    EXPECT_EQ(StoredText(DataKey::MusicConfigEnabled), kTrueText);
    EXPECT_EQ(StoredText(DataKey::SFXConfigEnabled), kFalseText);
    // The stream is 53 bytes: 17 groups of three and two left over, so 18 groups of four
    // characters, which is 72 with one padding sign at the end.
    EXPECT_EQ(std::string(kTrueText).size(), 72u);
    EXPECT_TRUE(PersistenceHelper::Load<bool>(DataKey::MusicConfigEnabled));
    EXPECT_FALSE(PersistenceHelper::Load<bool>(DataKey::SFXConfigEnabled));

    PersistenceHelper::Save(DataKey::MusicConfigEnabled, false);  // replaces
    EXPECT_EQ(StoredText(DataKey::MusicConfigEnabled), kFalseText);
    EXPECT_FALSE(PersistenceHelper::Load<bool>(DataKey::MusicConfigEnabled));
}

TEST_F(PersistenceHelperTest, ValueSurvivesReopeningTheStore) {
    PersistenceHelper::Save(DataKey::GameplayTutorial, true);
    // The new store is opened while the old one still exists, and the assignment then destroys the
    // old one. The helper's pointer is stale until the next line replaces it.
    store = engine::Preferences::Open(dir / "voltrix.db", log);
    PersistenceHelper::UseStore(store.get());
    EXPECT_TRUE(PersistenceHelper::Load<bool>(DataKey::GameplayTutorial));
}

TEST_F(PersistenceHelperTest, ExistsAndRemove) {
    EXPECT_FALSE(PersistenceHelper::Exists(DataKey::FirstGameExecution));
    EXPECT_FALSE(PersistenceHelper::Load<bool>(DataKey::FirstGameExecution));
    // Never saved reads false even for the flags whose first-run value is true.
    EXPECT_FALSE(PersistenceHelper::Load<bool>(DataKey::MusicConfigEnabled));

    PersistenceHelper::Save(DataKey::FirstGameExecution, false);
    // A saved false still exists, which is how it differs from a key that was never saved although
    // Load gives false for both.
    EXPECT_TRUE(PersistenceHelper::Exists(DataKey::FirstGameExecution));

    // True is saved before the removal so that the false read afterwards can only mean that the
    // value is gone.
    PersistenceHelper::Save(DataKey::FirstGameExecution, true);
    PersistenceHelper::Remove(DataKey::FirstGameExecution);
    EXPECT_FALSE(PersistenceHelper::Exists(DataKey::FirstGameExecution));
    EXPECT_FALSE(PersistenceHelper::Load<bool>(DataKey::FirstGameExecution));
}

std::string Encoded(std::vector<std::uint8_t> bytes) { return engine::Base64Encode(bytes); }

// Each bad stream is the stream of TRUE with one thing wrong, so a check that is missing shows
// up as a true.
std::vector<std::uint8_t> TrueWith(void (*spoil)(std::vector<std::uint8_t>&)) {
    // Copied into a vector so that a case can shorten or lengthen the stream as well as change a
    // byte. Valid indexes are 0 to 52.
    const auto good = BinaryBoolean::Serialize(true);
    std::vector<std::uint8_t> bytes(good.begin(), good.end());
    spoil(bytes);
    return bytes;
}

TEST_F(PersistenceHelperTest, AnythingButAWellFormedBooleanStreamLoadsFalse) {
    struct Case {
        const char* what;
        std::string text;
    };
    const std::string trueText = kTrueText;
    // The first five entries spoil the text itself. The others spoil bytes and encode them again
    // correctly, so they pass the Base64 step and test the stream parser. For example, substr(0,
    // 71) drops the one padding sign of 72 characters, and resize(52) drops the last of 53 bytes.
    const std::vector<Case> cases = {
        {"the word True", "True"},
        {"empty text", ""},
        {"not Base64", "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs*"},
        {"padding missing", trueText.substr(0, 71)},
        {"line break inside", trueText.substr(0, 36) + "\n" + trueText.substr(36)},
        {"truncated stream", Encoded(TrueWith([](auto& b) { b.resize(52); }))},
        {"trailing garbage", Encoded(TrueWith([](auto& b) { b.push_back(0x00); }))},
        {"no message end", Encoded(TrueWith([](auto& b) { b[52] = 0x0A; }))},
        {"wrong header record", Encoded(TrueWith([](auto& b) { b[0] = 0x01; }))},
        {"wrong major version", Encoded(TrueWith([](auto& b) { b[9] = 0x02; }))},
        {"wrong record type", Encoded(TrueWith([](auto& b) { b[17] = 0x05; }))},
        {"root id not the object", Encoded(TrueWith([](auto& b) { b[18] = 0x02; }))},
        {"other class", Encoded(TrueWith([](auto& b) { b[30] = 'b'; }))},  // System.boolean
        {"class name too long", Encoded(TrueWith([](auto& b) { b[22] = 0x7F; }))},
        {"two members", Encoded(TrueWith([](auto& b) { b[37] = 0x02; }))},
        {"other member", Encoded(TrueWith([](auto& b) { b[48] = 'x'; }))},
        {"not primitive", Encoded(TrueWith([](auto& b) { b[49] = 0x01; }))},
        {"not boolean", Encoded(TrueWith([](auto& b) { b[50] = 0x08; }))},
        {"value 2", Encoded(TrueWith([](auto& b) { b[51] = 0x02; }))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreText(DataKey::HowToBuyTutorial, c.text);
        EXPECT_FALSE(PersistenceHelper::Load<bool>(DataKey::HowToBuyTutorial));
        // Load must neither delete nor repair a value that it cannot read, so the key and its text
        // are still there.
        EXPECT_TRUE(PersistenceHelper::Exists(DataKey::HowToBuyTutorial));
        EXPECT_EQ(StoredText(DataKey::HowToBuyTutorial), c.text);  // a bad value is left alone
    }

    // Load reads text, so a stored integer 1 is not converted to true.
    store->SetInt("HowToBuyTutorial", 1);  // an integer under a boolean key
    EXPECT_FALSE(PersistenceHelper::Load<bool>(DataKey::HowToBuyTutorial));
}

TEST_F(PersistenceHelperTest, StreamIsParsedNotCompared) {
    // Another object id, used consistently, is the same boolean.
    StoreText(DataKey::EffectStore, Encoded(TrueWith([](auto& b) {
                  // The two bytes have to change together. Changing only b[18] is the "root id not
                  // the object" case above, which must load false.
                  b[1] = 0x05;
                  b[18] = 0x05;
              })));
    EXPECT_TRUE(PersistenceHelper::Load<bool>(DataKey::EffectStore));
}

TEST(PersistenceHelperNoStore, DoesNothingAndReadsDefaults) {
    // Set explicitly because the pointer is shared state and this test does not use the fixture.
    // Without a store Save drops the value, which is why Exists is false right after it.
    PersistenceHelper::UseStore(nullptr);
    PersistenceHelper::Save(DataKey::EffectStore, true);
    PersistenceHelper::Remove(DataKey::EffectStore);
    EXPECT_FALSE(PersistenceHelper::Exists(DataKey::EffectStore));
    EXPECT_FALSE(PersistenceHelper::Load<bool>(DataKey::EffectStore));
}

}  // namespace
