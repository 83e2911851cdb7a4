// SPDX-License-Identifier: MIT

#include <filesystem>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/TextLayout.h"
#include "game/localisation/MultilanguageManager.h"

#include "support/TempFolder.h"

namespace {

using engine::SystemLanguage;

// Every text element of the game scene, in each table and the font it is shown in, fits its
// rectangle at the size it is drawn (shrunk, if need be, no lower than its minimum size).
TEST(LanguageTextFit, EveryTextOfEveryTableFitsItsElement) {
    const TempFolder dir("voltrix-language-fit");
    for (SystemLanguage language : {SystemLanguage::English, SystemLanguage::Portuguese, SystemLanguage::Chinese}) {
        SCOPED_TRACE(std::string(engine::SystemLanguageName(language)));
        std::filesystem::remove_all(dir);
        voltrix::GameOptions options;
        options.dataDir = dir;
        options.headless = true;
        options.language = language;
        std::ostringstream log;
        voltrix::Game game(options, log);
        ASSERT_TRUE(game.RunUntil([] { return MultilanguageManager::Instance() != nullptr; }, 600));
        int found = 0;
        for (const auto& element : MultilanguageManager::TextElements()) {
            engine::SceneManager::ForEachLoadedObject([&](engine::GameObject& object) {
                auto* text = object.name() == element.name ? object.GetComponent<engine::Text>() : nullptr;
                if (!text) return false;
                ++found;
                const engine::TextBlock block = engine::TextLayout::Layout(*text);
                EXPECT_TRUE(block.fits && block.size.x <= text->rect.w + 0.5f && block.size.y <= text->rect.h + 0.5f)
                    << element.name << ": \"" << text->text << "\" in " << text->rect.w << "x" << text->rect.h << " at "
                    << block.fontSize << " (" << text->font << ")";
                return false;
            });
        }
        EXPECT_GE(found, 115) << "the interface's text elements";
    }
}

}  // namespace
