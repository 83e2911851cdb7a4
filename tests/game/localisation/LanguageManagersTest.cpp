// SPDX-License-Identifier: MIT
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "engine/render/DrawList.h"
#include "game/ui/GUIManager.h"

#include "app/Game.h"
#include "engine/GameObject.h"
#include "engine/ResourceFolder.h"
#include "engine/SceneManager.h"
#include "engine/ui/UIElement.h"
#include "game/core/GameTrace.h"
#include "game/localisation/LanguageEnglish.h"
#include "game/localisation/LanguageManager.h"
#include "game/localisation/LanguagePortuguese.h"
#include "game/localisation/MultilanguageManager.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using engine::GameObject;
using engine::SystemLanguage;

// Tests how the device's language decides the words, fonts and lettered images of the interface.
// One group builds a small scene by hand with a substitute device language and sample image
// folders, runs the managers for two frames and reads the named elements back. The other starts
// the whole game without a window in a given language and waits until its language manager exists
// before looking. Both expect the table of words and the image folder to be chosen separately,
// with an element's own words shown where its picture is absent.
constexpr const char* kYouHaveLabels[] = {
    "storeTxtYouHavePowerShot",  "storeTxtYouHaveSuperShot",      "storeTxtYouHavePowerShield",
    "storeTxtYouHaveMegaShield", "storeTxtYouHaveUltraShield",    "storeTxtYouHaveFastStart",
    "storeTxtYouHaveTurboStart", "storeTxtYouHaveOneCrystalShot",
};

// A few screens' worth of named elements, the store's behind a hidden panel, and resource
// folders for some languages only: Portuguese, Polish and traditional Chinese, not French.
class LanguageManagers : public EngineFixture {
protected:
    // The folders must exist and be the resource roots before a test loads the scene, since the
    // managers look for their images then.
    void SetUp() override {
        EngineFixture::SetUp();
        for (const char* folder : {"Language-Portuguese", "Language-Polish", "Language-ChineseTraditional"})
            for (const char* image : {"/StorePanel/store_logo.png", "/GameOverPanel/logo_game_over.png",
                                      "/ContinuePanel/btn_continue_yes_ad.png"}) {
                auto file = resources / (std::string(folder) + image);
                std::filesystem::create_directories(file.parent_path());
                // The content need not be a real image: the tests built on this fixture compare
                // sprite paths and enabled states and decode nothing.
                std::ofstream(file) << "png";
            }
        engine::ResourceFolder::SetRoots({resources});
        GameTrace::UseStream(&trace, context.time);
    }
    // The trace stops before the objects are torn down, and the resource roots are cleared so that
    // the next test does not search this folder.
    void TearDown() override {
        GameTrace::Close();
        EngineFixture::TearDown();
        engine::ResourceFolder::SetRoots({});
    }

    // Builds the small scene for one device language and runs it. Registering index 1 again
    // replaces the loader, so a test can call this repeatedly. The language is captured by value
    // because the managers keep their callbacks after this function has returned.
    void Load(SystemLanguage device) {
        engine::SceneManager::RegisterScene(1, "game", [device](engine::Scene&) {
            auto& screens = GameObject::Create("Screens");
            auto& menu = GameObject::Create("MainMenu", screens);
            Text(menu, "menuTxtPlay").font = "sans-bold";
            // A starting size of 60 makes a change visible: Portuguese is expected to bring it
            // down to 40, the others leave it.
            Text(menu, "scoreNewBestText").fontSize = 60;
            auto& store = GameObject::Create("StorePanel", screens);
            // The panel is inactive before its labels are made, so the tests also prove that
            // elements on a closed screen get their words and images.
            store.SetActive(false);
            for (const char* label : kYouHaveLabels) Text(store, label);
            Text(store, "controlSlideToShootTitle");
            Text(store, "alertTxtAdsFailureDescription");
            // The store's title waits under its image, for a language without images.
            auto& title = Text(store, "storeTxtLogo");
            title.rect = {90, 100, 900, 220};
            // Words and image start in the state for a language with images; without a folder the
            // manager has to turn the words on and the image off.
            title.SetEnabled(false);
            for (const char* name : {"storeImgLogo", "gameoverImgLogoImage", "continueImgLogoImage"})
                GameObject::Create(name, store).AddComponent<engine::Image>().rect = title.rect;
            // A control's own word waits under the image that is its face.
            auto& yes = GameObject::Create("continueTxtYesText", store);
            yes.AddComponent<engine::Button>().rect = {100, 1500, 400, 160};
            auto& word = yes.AddComponent<engine::Text>();
            word.rect = {100, 1500, 400, 160};
            word.font = "sans";
            word.SetEnabled(false);
            GameObject::Create("continueImgYesButton", yes).AddComponent<engine::Image>().rect = {0, 0, 400, 160};

            auto& managers = GameObject::Create("Managers");
            auto& texts = GameObject::Create("MultilanguageManager", managers).AddComponent<MultilanguageManager>();
            // The callbacks and font names are set inside the loader, before any frame runs, so
            // that the managers find them when they start.
            texts.readDeviceLanguage = [device] { return device; };
            texts.arialFont = "cjk";
            texts.boldFont = "sans-bold";
            texts.arialBoldFont = "cjk-bold";
            auto& images = GameObject::Create("LanguageManager", managers).AddComponent<LanguageManager>();
            images.readDeviceLanguage = [device] { return device; };
        });
        engine::SceneManager::LoadScene(1);
        Frames(2);
    }

    static engine::Text& Text(GameObject& parent, const char* name) {
        auto& text = GameObject::Create(name, parent).AddComponent<engine::Text>();
        text.font = "sans";
        return text;
    }
    // Finds a component by its object's name, on inactive screens too. The callback returns true
    // to end the walk, so the first object that has both the name and the component is taken; one
    // with the name alone does not stop the search.
    template <class Element>
    static Element& Named(const std::string& name) {
        Element* found = nullptr;
        engine::SceneManager::ForEachLoadedObject([&](GameObject& o) {
            if (o.name() == name) found = o.GetComponent<Element>();
            return found != nullptr;
        });
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    static engine::Text& TextNamed(const std::string& name) { return Named<engine::Text>(name); }
    static engine::Image& ImageNamed(const std::string& name) { return Named<engine::Image>(name); }

    TempFolder resources{"voltrix-language"};
    std::ostringstream trace;
};

TEST(MultilanguageManagerElements, EveryKeyHasItsElementsAndEveryElementItsOwnName) {
    const auto& elements = MultilanguageManager::TextElements();
    ASSERT_EQ(elements.size(), 160u);
    std::set<std::string> names;
    std::set<std::string_view> keys;
    for (const auto& e : elements) {
        names.insert(e.name);
        keys.insert(e.key->name);
    }
    // A set drops duplicates, so equal sizes mean that no two elements share a name. The key sets
    // are of equal size only if each key is used by at least one element, though a key may serve
    // several, as the eight "you have" labels do.
    EXPECT_EQ(names.size(), elements.size());
    EXPECT_EQ(keys.size(), LanguageMaster::Keys().size());
    // Gives the key of the element with this name, or an empty view when there is none.
    auto keyOf = [&](const std::string& name) {
        for (const auto& e : elements)
            if (e.name == name) return e.key->name;
        return std::string_view();
    };
    for (const char* label : kYouHaveLabels) EXPECT_EQ(keyOf(label), "storeTxtYouHave");
    EXPECT_EQ(keyOf("controlTapToShootLeftDescription"), "controlTxtTapToShootLeftDescription");
    EXPECT_EQ(keyOf("controlTxtLogo"), "controlTxtLogo");
    EXPECT_EQ(keyOf("alertTxtAdsFailureDescription"), "alertTxtAdsFailure");
    // This is the name of a key, not of an element; the element that shows it has "Description" at
    // its end.
    EXPECT_EQ(keyOf("alertTxtAdsFailure"), "");
}

// Words and images are decided apart from each other. Polish has a folder but no table, so it
// shows English words with its own pictures; French has neither and shows English words in place
// of the pictures.
TEST_F(LanguageManagers, TheDesktopLanguageChoosesTheTableTheFontAndTheImageFolder) {
    struct Case {
        SystemLanguage device;
        const char* play;     // menuTxtPlay
        const char* youHave;  // all eight store labels
        const char* slide;    // controlSlideToShootTitle
        const char* font;     // of every text element at the text weight
        const char* display;  // of menuTxtPlay, at the display weight
        const char* newBest;
        float newBestSize;
        const char* folder;  // the images' folder; empty: none supplied
    };
    const Case cases[] = {
        {SystemLanguage::Portuguese, "jogar", "você tem", "deslize para atirar", "sans", "sans-bold", "Recorde!", 40,
         "Language-Portuguese"},
        {SystemLanguage::Polish, "play", "you have", "slide to shoot", "sans", "sans-bold", "new best", 60,
         "Language-Polish"},
        {SystemLanguage::ChineseTraditional, "游戏", "你拥有", "滑动射击", "cjk", "cjk-bold", "新最高分", 60,
         "Language-ChineseTraditional"},
        {SystemLanguage::French, "play", "you have", "slide to shoot", "sans", "sans-bold", "new best", 60, ""},
        {SystemLanguage::Unknown, "play", "you have", "slide to shoot", "sans", "sans-bold", "new best", 60, ""},
    };
    // Each case loads the scene afresh, so it starts from the built state and not from what the
    // previous language left.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(engine::SystemLanguageName(c.device)));
        Load(c.device);
        EXPECT_EQ(TextNamed("menuTxtPlay").text, c.play);
        for (const char* label : kYouHaveLabels) EXPECT_EQ(TextNamed(label).text, c.youHave) << label;
        EXPECT_EQ(TextNamed("controlSlideToShootTitle").text, c.slide);
        for (const char* name : {"controlSlideToShootTitle", "alertTxtAdsFailureDescription"})
            EXPECT_EQ(TextNamed(name).font, c.font) << name;
        EXPECT_EQ(TextNamed("menuTxtPlay").font, c.display);
        EXPECT_EQ(TextNamed("scoreNewBestText").text, c.newBest);
        EXPECT_EQ(TextNamed("scoreNewBestText").fontSize, c.newBestSize);

        std::string folder = c.folder;
        auto& logo = ImageNamed("storeImgLogo");
        EXPECT_EQ(logo.sprite, folder.empty() ? "" : folder + "/StorePanel/store_logo.png");
        EXPECT_EQ(logo.enabled(), !folder.empty()) << "an image without its picture is not drawn as a box";
        EXPECT_EQ(TextNamed("storeTxtLogo").enabled(), folder.empty()) << "its words show instead";
        EXPECT_EQ(TextNamed("continueTxtYesText").enabled(), folder.empty()) << "the control's word shows instead";
        // Two panels share one logo: the continue panel's image takes the picture from the game
        // over folder, which is why the fixture makes no logo under ContinuePanel.
        EXPECT_EQ(ImageNamed("continueImgLogoImage").sprite, ImageNamed("gameoverImgLogoImage").sprite);
        EXPECT_EQ(ImageNamed("continueImgLogoImage").sprite,
                  folder.empty() ? "" : folder + "/GameOverPanel/logo_game_over.png");
    }
}

TEST_F(LanguageManagers, TheChoiceIsTraced) {
    Load(SystemLanguage::ChineseSimplified);
    // Each event is one line of JSON, and the choice of language must be the first one traced.
    auto line = nlohmann::json::parse(trace.str().substr(0, trace.str().find('\n')));
    EXPECT_EQ(line["event"], "language");
    EXPECT_EQ(line["device"], "ChineseSimplified");
    EXPECT_EQ(line["table"], "Chinese");
    // The name comes from arialFont as the fixture set it, so the trace reports the font in use
    // and not a fixed word.
    EXPECT_EQ(line["font"], "cjk");
}

}  // namespace

namespace {

// A headless game in `language` on the data folder `dir`, once its language managers have run;
// null when they never do.
std::unique_ptr<voltrix::Game> StartedIn(SystemLanguage language, const std::filesystem::path& dir, std::ostream& log) {
    voltrix::GameOptions options;
    options.dataDir = dir;
    options.headless = true;
    options.language = language;
    // The game is given the log by reference. Callers declare the log and the data folder before
    // the game, so both are destroyed after it.
    auto game = std::make_unique<voltrix::Game>(options, log);
    // The language manager's instance appears only once the game scene has loaded; 600 bounds the
    // wait, so that a start that never gets there fails and does not hang.
    if (!game->RunUntil([] { return LanguageManager::Instance() != nullptr; }, 600)) return nullptr;
    return game;
}

// The whole game as started with --language: the build supplies the English, Portuguese and
// A French desktop has no lettered balloons: a store bubble opened draws no balloon of its own
// (a white box once) but the plain balloon under it, and the title the balloon would have
// carried shows at its top.
TEST(GameSceneLanguage, WithoutItsPictureABubbleDrawsThePlainBalloonAndShowsItsTitleInItsPlace) {
    const TempFolder dir("voltrix-language-bubbles");
    std::ostringstream log;
    const auto started = StartedIn(SystemLanguage::French, dir, log);
    ASSERT_TRUE(started);
    voltrix::Game& game = *started;
    game.Frame();
    StoreTutorials& tutorials = GUIManager::Instance()->tutorials;
    struct Case {
        engine::Image* balloon;
        const char* title;  // none: the balloon carries no words of its own
    };
    const Case cases[] = {
        {tutorials.helpSpaceStore, "storeTxtHelpSpaceStoreTitle"},
        {tutorials.helpHowToBuy, "storeTxtHelpHowToBuyTitle"},
        {tutorials.helpHowToEquip, "storeTxtHowToEquipTitle"},
        {tutorials.helpHowToGetYellowCrystals, nullptr},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.balloon);
        c.balloon->SetEnabled(true);  // as the bubble does when it opens
        // Drawing into an empty list of its own isolates this one image: any command in it would
        // be the balloon drawing itself.
        engine::DrawList list;
        c.balloon->DrawUI(list, 1);
        EXPECT_TRUE(list.Commands().empty()) << c.balloon->gameObject().name();
        // The plain balloon the build drew, first in the bubble, so that the words lie on it.
        const engine::GameObject& bubble = *c.balloon->gameObject().parent();
        const auto* plain = bubble.children().front()->GetComponent<engine::Image>();
        // The first child must be a different image from the lettered balloon, or the checks that
        // follow would prove nothing about a plain one behind it.
        ASSERT_TRUE(plain && plain != c.balloon) << bubble.name();
        EXPECT_TRUE(plain->enabled());
        // The sprite must resolve to a file, because an enabled image whose picture cannot be
        // found would leave the bubble without a background.
        EXPECT_FALSE(engine::ResourceFolder::Find(plain->sprite).empty()) << plain->sprite;
        if (!c.title) continue;
        const engine::Text& title = *c.balloon->gameObject().children().front()->GetComponent<engine::Text>();
        EXPECT_EQ(title.gameObject().name(), c.title);
        EXPECT_TRUE(title.enabled()) << c.title;
        const engine::Rect place = c.balloon->ScreenRect(), at = title.ScreenRect();
        // The title's corner has to lie inside the balloon and in its upper quarter: for a balloon
        // at y 100 with a height of 400, it must start above 100 + 400 / 4 = 200.
        EXPECT_TRUE(place.Contains({at.x, at.y}) && at.y < place.y + place.h / 4) << c.title << " at its top";
    }
}

// Chinese folders and no French one.
TEST(GameSceneLanguage, TheGameShowsTheChosenLanguageWithTheBuildsImages) {
    struct Case {
        SystemLanguage language;
        Language table;
        const char* logo;
        const char* newBest;  // the score panel's label, as it is left
        // Zero means that the size is not checked for this language.
        float newBestSize;
        const char* font;  // of every text element (or its display weight); empty: each keeps its own
    };
    const Case cases[] = {
        {SystemLanguage::Portuguese, Language::Portuguese, "Language-Portuguese/StorePanel/store_logo.png", "Recorde!",
         40, ""},
        {SystemLanguage::ChineseTraditional, Language::Chinese, "Language-ChineseTraditional/StorePanel/store_logo.png",
         "新最高分", 0, "cjk"},
        {SystemLanguage::ChineseSimplified, Language::Chinese, "Language-ChineseSimplified/StorePanel/store_logo.png",
         "新最高分", 0, "cjk"},
        {SystemLanguage::English, Language::English, "Language-English/StorePanel/store_logo.png", "new best", 0, ""},
        {SystemLanguage::French, Language::English, "", "new best", 0, ""},
    };
    const TempFolder dir("voltrix-language-game");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(engine::SystemLanguageName(c.language)));
        // The folder is emptied for each case, so that nothing one run of the game saved can
        // influence the language or state of the next.
        std::filesystem::remove_all(dir);
        voltrix::GameOptions options;
        options.dataDir = dir;
        options.headless = true;
        options.language = c.language;
        std::ostringstream log;
        // The game lives for one pass of the loop and is destroyed before the next one starts, as
        // the managers are reached through process-wide instances.
        voltrix::Game game(options, log);
        ASSERT_TRUE(game.RunUntil([] { return LanguageManager::Instance() != nullptr; }, 600));
        EXPECT_EQ(MultilanguageManager::Instance()->CurrentTable(), c.table);
        EXPECT_EQ(LanguageManager::Instance()->SpriteOf("storeSptLogo"), c.logo);
        // The checks on this label run only if the walk meets it. The flag makes a renamed or
        // absent label fail the test instead of skipping them.
        bool newBestSeen = false;
        engine::SceneManager::ForEachLoadedObject([&](GameObject& o) {
            auto* text = o.GetComponent<engine::Text>();
            if (!text) return false;
            if (o.name() == "scoreNewBestText") {
                newBestSeen = true;
                EXPECT_EQ(text->text, c.newBest);
                if (c.newBestSize > 0) {
                    EXPECT_EQ(text->fontSize, c.newBestSize);
                }
            }
            bool keyed = false;
            // Only elements the manager knows by name are held to the font; a text outside its
            // list keeps the one it was built with.
            for (const auto& element : MultilanguageManager::TextElements()) keyed = keyed || element.name == o.name();
            if (keyed && *c.font) {
                // Both weights are accepted, because an element at the display weight gets the
                // bold face of the same family.
                EXPECT_TRUE(text->font == c.font || text->font == std::string(c.font) + "-bold") << o.name();
            }
            return false;
        });
        EXPECT_TRUE(newBestSeen);
    }
    std::filesystem::remove_all(dir);
}

// A text element the manager does not know by name keeps the English it was built with.
TEST(GameSceneLanguage, NoTextOfTheInterfaceIsLeftInEnglishInPortuguese) {
    const TempFolder dir("voltrix-language-english-left");
    std::ostringstream log;
    const auto game = StartedIn(SystemLanguage::Portuguese, dir, log);
    ASSERT_TRUE(game);
    const LanguageEnglish english;
    const LanguagePortuguese portuguese;
    std::set<std::string> englishOnly, inPortuguese;  // English texts Portuguese words otherwise
    for (const auto& key : LanguageMaster::Keys()) {
        if (portuguese.*key.text) inPortuguese.insert(*(portuguese.*key.text));
        // A key without a Portuguese text is left out, since its English words are then no sign of
        // a forgotten element.
        if (portuguese.*key.text && english.*key.text != portuguese.*key.text) englishOnly.insert(*(english.*key.text));
    }
    engine::SceneManager::ForEachLoadedObject([&](GameObject& o) {
        // Shown texts only: a picture's fallback words wait hidden under it.
        if (auto* text = o.GetComponent<engine::Text>(); text && text->enabled()) {
            // The same word can be English for one key and Portuguese for another. Such a text is
            // accepted, because from the word alone nobody can tell which of the two it came from.
            EXPECT_FALSE(englishOnly.count(text->text) && !inPortuguese.count(text->text))
                << o.name() << " still reads \"" << text->text << "\"";
        }
        return false;
    });
}

}  // namespace
