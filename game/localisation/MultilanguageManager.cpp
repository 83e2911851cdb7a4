// SPDX-License-Identifier: MIT
#include "game/localisation/MultilanguageManager.h"

#include "game/core/GameTrace.h"
#include "game/localisation/LanguageChinese.h"
#include "game/localisation/LanguageEnglish.h"
#include "game/localisation/LanguagePortuguese.h"
#include "game/localisation/NamedElements.h"

namespace {

// Awake binds the scene's text elements to translation keys, then picks a table and writes its
// texts through those bindings. The order matters: the font pass and the text pass both walk the
// bound list, so either one run before binding would change nothing. ElementNames bridges the
// places where a scene object's name differs from its key.
constexpr std::string_view kYouHaveLabels[] = {
    "storeTxtYouHavePowerShot",  "storeTxtYouHaveSuperShot",      "storeTxtYouHavePowerShield",
    "storeTxtYouHaveMegaShield", "storeTxtYouHaveUltraShield",    "storeTxtYouHaveFastStart",
    "storeTxtYouHaveTurboStart", "storeTxtYouHaveOneCrystalShot",
};

// The names of the elements that show `key`.
std::vector<std::string> ElementNames(std::string_view key) {
    // One key fans out to eight labels here, so a single translated text is written to each of
    // them.
    if (key == "storeTxtYouHave") return {std::begin(kYouHaveLabels), std::end(kYouHaveLabels)};
    if (key == "alertTxtAdsFailure") return {"alertTxtAdsFailureDescription"};
    constexpr std::string_view kControlText = "controlTxt";
    // These keys lose their "Txt" when looked up: "controlTxt" plus a suffix becomes "control"
    // plus that suffix. The logo and menu keys are excluded because their elements carry the full
    // key name.
    bool controlScheme = key.starts_with(kControlText) && key != "controlTxtLogo" && key != "controlTxtMenu";
    if (controlScheme) return {"control" + std::string(key.substr(kControlText.size()))};
    return {std::string(key)};
}

}  // namespace

bool MultilanguageManager::IsChinese(engine::SystemLanguage language) {
    using L = engine::SystemLanguage;
    return language == L::Chinese || language == L::ChineseSimplified || language == L::ChineseTraditional;
}

const std::vector<MultilanguageManager::TextElement>& MultilanguageManager::TextElements() {
    // Built on the first call and then shared. Each entry keeps a pointer into what Keys()
    // returns, so those keys must outlive this list.
    static const std::vector<TextElement> elements = [] {
        std::vector<TextElement> list;
        for (const auto& key : LanguageMaster::Keys())
            for (auto& name : ElementNames(key.name)) list.push_back({std::move(name), &key});
        return list;
    }();
    return elements;
}

void MultilanguageManager::Awake() {
    FindTextElements();
    // With no reader set the language is Unknown, which ChangeLanguage turns into the English
    // table.
    languageToTranslate = readDeviceLanguage ? readDeviceLanguage() : engine::SystemLanguage::Unknown;
    ChangeLanguage(languageToTranslate);
    GameTrace::Emit("language", {{"device", engine::SystemLanguageName(languageToTranslate)},
                                 {"table", LanguageName(currentTable)},
                                 {"font", currentTable == Language::Chinese ? arialFont : "scene"}});
}

void MultilanguageManager::FindTextElements() {
    auto named = NamedElements<engine::Text>();
    // Clearing first keeps a repeated call from binding the same element twice.
    texts.clear();
    for (const auto& element : TextElements()) {
        // Several scene objects may share a name, and each gets its own binding; a name with no
        // object gives an empty range and is passed over.
        auto [first, last] = named.equal_range(element.name);
        for (auto it = first; it != last; ++it) texts.push_back({element.key, it->second});
    }
}

void MultilanguageManager::ChangeLanguage(engine::SystemLanguage deviceLanguage) {
    if (IsChinese(deviceLanguage)) {
        currentLanguage = std::make_unique<LanguageChinese>();
        currentTable = Language::Chinese;
        ChangeFontToChinese();
    } else if (deviceLanguage == engine::SystemLanguage::Portuguese) {
        currentLanguage = std::make_unique<LanguagePortuguese>();
        currentTable = Language::Portuguese;
    } else {
        // English, and every other language: the Polish table is not complete enough to show.
        currentLanguage = std::make_unique<LanguageEnglish>();
        currentTable = Language::English;
    }
    LoadTranslation(*currentLanguage);
}

void MultilanguageManager::LoadTranslation(const LanguageMaster& lang) {
    for (const auto& bound : texts) {
        // An empty string still counts as set and blanks the element, unlike an unset key. The
        // element is fetched through its reference each time, as it may be gone since binding.
        const auto& text = lang.*(bound.key->text);
        // A key the table leaves unset keeps the element's own text.
        if (auto* element = bound.element.get(); element && text) element->text = *text;
    }
}

void MultilanguageManager::ChangeFontToChinese() {
    for (const auto& bound : texts)
        if (auto* element = bound.element.get()) {
            // Without an arialBoldFont, display texts fall back to arialFont like the rest.
            const bool display = !arialBoldFont.empty() && element->font == boldFont;
            element->font = display ? arialBoldFont : arialFont;
        }
}
