// SPDX-License-Identifier: MIT
#include <memory>
#include <string>

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/render/FontLocator.h"
#include "game/localisation/LanguageChinese.h"
#include "game/localisation/LanguageEnglish.h"
#include "game/localisation/LanguagePortuguese.h"

namespace {

// The code points of a UTF-8 text; a broken sequence comes out as U+FFFD, which no font here has.
std::u32string CodePoints(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (n == 0 || i + n > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = n == 1 ? lead : lead & (0xFF >> (n + 1));
        for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

// Every character of each table is drawn by the font its texts are shown in: no boxes.
TEST(LanguageGlyphs, EveryCharacterOfEachTableIsInItsFont) {
    struct Case {
        std::unique_ptr<LanguageMaster> table;
        const char* family;
    };
    Case cases[] = {{std::make_unique<LanguageEnglish>(), "sans"},
                    {std::make_unique<LanguageEnglish>(), "sans-bold"},
                    {std::make_unique<LanguagePortuguese>(), "sans"},
                    {std::make_unique<LanguagePortuguese>(), "sans-bold"},
                    {std::make_unique<LanguageChinese>(), "cjk"}};
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    for (const auto& c : cases) {
        std::string file = engine::FontLocator::Find(c.family);
        ASSERT_FALSE(file.empty()) << engine::FontLocator::Describe(c.family);
        TTF_Font* font = TTF_OpenFont(file.c_str(), 24);
        ASSERT_NE(font, nullptr) << file;
        for (const auto& key : LanguageMaster::Keys())
            for (char32_t cp : CodePoints(*((*c.table).*key.text)))
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp))
                    << c.family << " lacks U+" << std::hex << static_cast<unsigned>(cp) << " of " << key.name;
        // The question tells fonts apart: a Latin face has no Chinese.
        if (std::string(c.family) == "sans") {
            EXPECT_FALSE(TTF_GlyphIsProvided32(font, U'游'));
        }
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

}  // namespace
