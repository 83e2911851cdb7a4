// SPDX-License-Identifier: MIT
#pragma once
// The interface's images with words on them, in the desktop's language: each slot's sprite is
// loaded at creation from the folder "Language-" + the device language's name and put into its
// image element before the first frame. A language without a folder gets no images: each is
// hidden and a text with its words in its place, if the screen has one, shows instead. A
// Portuguese desktop also gets its own "new best" label.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/ui/UIElement.h"
#include "game/core/BaseManager.h"
#include "game/localisation/DeviceLanguage.h"
#include "game/localisation/LanguageImageSlots.h"

class LanguageManager : public BaseManager<LanguageManager> {
public:
    // Where the device language comes from; the desktop's unless the scene says otherwise.
    std::function<engine::SystemLanguage()> readDeviceLanguage = DeviceLanguage;
    // The score panel's "new best" label; found by its name when the scene sets none.
    engine::Ref<engine::Text> newBestText;
    engine::SystemLanguage languageToTranslate = engine::SystemLanguage::Unknown;

    void Awake() override;
    void Start() override;

    // The resource path loaded for a slot, empty when there was none to load.
    std::string SpriteOf(std::string_view slot) const;

private:
    struct Slot {
        const LanguageImageSlot* slot;
        std::vector<engine::Ref<engine::Image>> elements;
        std::string sprite;
    };
    void FindImageElements();
    void LoadSprites();
    std::vector<Slot> slots;  // in the order of LanguageImageSlots()
};
