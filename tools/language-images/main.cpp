// SPDX-License-Identifier: MIT
// Letters the interface's images with words, one folder per language the game supplies, from
// the language's own text table:
//   voltrix-language-images OUTPUT_FOLDER
// writes OUTPUT_FOLDER/Language-<name>/<panel>/<image>.png. Fails, naming the image, when a font
// is missing or a text does not fit its image, so the build never ships a blank or cut label.
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/render/FontLocator.h"
#include "game/localisation/LanguageChinese.h"
#include "game/localisation/LanguageEnglish.h"
#include "game/localisation/LanguageImageSlots.h"
#include "game/localisation/LanguagePortuguese.h"
#include "tools/language-images/ImagePainter.h"

namespace {

struct LanguageFolder {
    const char* name;  // the device language the folder is named after
    std::unique_ptr<LanguageMaster> (*table)();
    const char* fontFamily;  // the interface's display weight, in a face that has the language
};

std::unique_ptr<LanguageMaster> English() { return std::make_unique<LanguageEnglish>(); }
std::unique_ptr<LanguageMaster> Portuguese() { return std::make_unique<LanguagePortuguese>(); }
std::unique_ptr<LanguageMaster> Chinese() { return std::make_unique<LanguageChinese>(); }

// Every Chinese desktop, simplified or traditional, reads the one Chinese table. French and
// Polish desktops get no folder: their interface shows the texts without these images.
const LanguageFolder kFolders[] = {
    {"English", English, "sans-bold"},
    {"Portuguese", Portuguese, "sans-bold"},
    {"Chinese", Chinese, "cjk-bold"},
    {"ChineseSimplified", Chinese, "cjk-bold"},
    {"ChineseTraditional", Chinese, "cjk-bold"},
};

bool Fail(const std::string& message) {
    std::cerr << "voltrix-language-images: " << message << "\n";
    return false;
}

bool WriteImage(const std::filesystem::path& file, const ImageDesign& design, const LanguageMaster& table,
                Lettering& lettering) {
    std::string words;
    if (design.words) {
        const auto& text = table.*design.words;
        if (!text || text->empty()) return Fail(file.string() + ": its text is not in the table");
        words = *text;
    }
    auto canvas = PaintImage(design, words, lettering);
    if (!canvas) return Fail(file.string() + ": \"" + words + "\" does not fit the image");
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (!canvas->SavePng(file.string())) return Fail(file.string() + ": " + IMG_GetError());
    return true;
}

bool WriteFolder(const std::filesystem::path& root, const LanguageFolder& folder) {
    std::string fontFile = engine::FontLocator::Find(folder.fontFamily);
    if (fontFile.empty())
        return Fail("no font for " + std::string(folder.name) + ": " +
                    engine::FontLocator::Describe(folder.fontFamily));
    Lettering lettering(fontFile, engine::FontLocator::Emboldened(folder.fontFamily));
    if (!lettering.IsOpen()) return Fail(fontFile + ": " + TTF_GetError());
    auto table = folder.table();
    std::set<std::string_view> written;
    for (const auto& slot : LanguageImageSlots()) {
        if (slot.path.empty() || !written.insert(slot.path).second) continue;
        const ImageDesign* design = FindImageDesign(slot.path);
        if (!design) return Fail(std::string(slot.path) + ": no design for this image");
        auto file = root / ("Language-" + std::string(folder.name) + std::string(slot.path) + ".png");
        if (!WriteImage(file, *design, *table, lettering)) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: voltrix-language-images OUTPUT_FOLDER\n";
        return 2;
    }
    if (TTF_Init() != 0) return Fail(TTF_GetError()), 1;
    bool ok = true;
    for (const auto& folder : kFolders) ok = ok && WriteFolder(argv[1], folder);
    TTF_Quit();
    return ok ? 0 : 1;
}
