// SPDX-License-Identifier: MIT
#pragma once
// Shows the interface in the desktop's language, chosen once when the scene is made: picks the
// text table, writes every text into the element named after its key, and for Chinese first
// gives every text element the font that holds Chinese characters.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/ui/UIElement.h"
#include "game/core/BaseManager.h"
#include "game/localisation/DeviceLanguage.h"
#include "game/localisation/Language.h"
#include "game/localisation/LanguageMaster.h"

class MultilanguageManager : public BaseManager<MultilanguageManager> {
public:
    // An interface text element and the key whose text it shows.
    struct TextElement {
        std::string name;
        const LanguageMaster::Key* key;
    };
    // The 115 text elements, in key order: one per key, named as the key, but eight "you have"
    // labels, the six controls-panel texts named without "Txt", and the ads-failure description.
    static const std::vector<TextElement>& TextElements();
    // Whether the language's texts are the Chinese table, drawn in arialFont.
    static bool IsChinese(engine::SystemLanguage language);

    // Where the device language comes from; the desktop's unless the scene says otherwise.
    std::function<engine::SystemLanguage()> readDeviceLanguage = DeviceLanguage;
    std::string arialFont;  // the font family that holds the Chinese table's characters
    // The texts set in `boldFont` (the display weight) take `arialBoldFont` instead, when set.
    std::string boldFont, arialBoldFont;
    engine::SystemLanguage languageToTranslate = engine::SystemLanguage::Unknown;
    std::unique_ptr<LanguageMaster> currentLanguage;

    void Awake() override;
    void ChangeLanguage(engine::SystemLanguage deviceLanguage);
    void LoadTranslation(const LanguageMaster& lang);
    void ChangeFontToChinese();

    Language CurrentTable() const { return currentTable; }

private:
    void FindTextElements();

    Language currentTable = Language::English;
    struct Bound {
        const LanguageMaster::Key* key;
        engine::Ref<engine::Text> element;
    };
    std::vector<Bound> texts;  // in key order
};
