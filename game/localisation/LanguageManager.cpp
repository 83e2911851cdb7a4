// SPDX-License-Identifier: MIT
#include "game/localisation/LanguageManager.h"

#include <algorithm>

#include "engine/ResourceFolder.h"
#include "game/localisation/NamedElements.h"

namespace {

constexpr std::string_view kNewBestElement = "scoreNewBestText";
constexpr std::string_view kGameOverLogoSlot = "gameoverSptLogoImage";
constexpr float kPortugueseNewBestSize = 40;

// The sprite at a resource path, as the image elements name it; empty when there is none.
std::string LoadSprite(const std::string& path) {
    std::string file = path + ".png";
    return engine::ResourceFolder::Find(file).empty() ? std::string() : file;
}

void ShowTextOver(const engine::GameObject& object, engine::Rect area) {
    if (auto* text = object.GetComponent<engine::Text>(); text && text->ScreenRect() == area) text->SetEnabled(true);
}

// Without its picture an image is hidden, and the same words show instead: a text laid out
// over the same place (beside it, or on the control it faces), or a text under the image
// itself, placed where the picture has its words (a balloon's title).
void ShowWordsInstead(engine::Image& image) {
    image.SetEnabled(false);
    for (engine::GameObject* child : image.gameObject().children())
        if (auto* text = child->GetComponent<engine::Text>()) text->SetEnabled(true);
    engine::GameObject* parent = image.gameObject().parent();
    if (!parent) return;
    const engine::Rect area = image.ScreenRect();
    ShowTextOver(*parent, area);
    for (engine::GameObject* sibling : parent->children()) ShowTextOver(*sibling, area);
}

}  // namespace

void LanguageManager::Awake() {
    FindImageElements();
    languageToTranslate = readDeviceLanguage ? readDeviceLanguage() : engine::SystemLanguage::Unknown;
    if (languageToTranslate == engine::SystemLanguage::Portuguese) {
        if (!newBestText) {
            auto named = NamedElements<engine::Text>();
            if (auto it = named.find(std::string(kNewBestElement)); it != named.end()) newBestText = it->second;
        }
        if (auto* label = newBestText.get()) {
            label->text = "Recorde!";
            label->fontSize = kPortugueseNewBestSize;
        }
    }
    LoadSprites();
}

void LanguageManager::FindImageElements() {
    auto named = NamedElements<engine::Image>();
    slots.clear();
    for (const auto& slot : LanguageImageSlots()) {
        Slot bound{&slot, {}, {}};
        auto [first, last] = named.equal_range(std::string(slot.element));
        for (auto it = first; it != last; ++it) bound.elements.push_back(it->second);
        slots.push_back(std::move(bound));
    }
}

void LanguageManager::LoadSprites() {
    std::string folder = "Language-" + std::string(engine::SystemLanguageName(languageToTranslate));
    for (auto& bound : slots)
        if (!bound.slot->path.empty()) bound.sprite = LoadSprite(folder + std::string(bound.slot->path));
    // The continue offer shows the game-over logo.
    std::string gameOverLogo = SpriteOf(kGameOverLogoSlot);
    for (auto& bound : slots)
        if (bound.slot->path.empty()) bound.sprite = gameOverLogo;
}

void LanguageManager::Start() {
    for (const auto& bound : slots)
        for (const auto& ref : bound.elements)
            if (auto* image = ref.get()) {
                image->sprite = bound.sprite;
                if (bound.sprite.empty()) ShowWordsInstead(*image);
            }
}

std::string LanguageManager::SpriteOf(std::string_view slot) const {
    auto it = std::find_if(slots.begin(), slots.end(), [&](const Slot& s) { return s.slot->slot == slot; });
    return it == slots.end() ? std::string() : it->sprite;
}
