// SPDX-License-Identifier: MIT
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIElement.h"
#include "game/core/LoadingBarScript.h"
#include "game/localisation/DeviceLanguage.h"
#include "game/localisation/MultilanguageManager.h"
#include "scenes/AudioClips.h"
#include "scenes/SceneStyle.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuilders.h"

namespace {

// Makes an object of its own for the image, so several can lie on one canvas in the order they are
// made. The returned reference lets the caller set anchors or a fill.
engine::Image& AddImage(const char* name, engine::GameObject& parent, engine::Rect rect, engine::Color color) {
    auto& obj = engine::GameObject::Create(name, parent);
    auto& image = obj.AddComponent<engine::Image>();
    image.rect = rect;
    image.color = color;
    return image;
}

}  // namespace

// Builds a camera, a backdrop, a title and a progress bar, then hands the bar and its percentage
// to a LoadingBarScript. The scene argument goes unused, as objects are made through
// GameObject::Create.
void BuildLoadingScene(engine::Scene&, const SceneSettings& settings) {
    auto& cameraObj = engine::GameObject::Create("Main Camera");
    cameraObj.SetTag("MainCamera");
    cameraObj.AddComponent<engine::Camera>().backgroundColor = style::kBackground;

    auto& canvas = ui::Canvas("Canvas");
    AddImage("Background", canvas, {0, 0, style::kScreenWidth, style::kScreenHeight}, style::kBackground).anchors =
        engine::Anchors::Stretch();

    auto& title = engine::GameObject::Create("Title", canvas).AddComponent<engine::Text>();
    title.rect = {0, 640, style::kScreenWidth, 160};
    title.text = "VOLTRIX";
    title.fontSize = 150;
    title.font = "sans-bold";
    title.color = style::kAccent;

    const engine::Rect bar{140, 1100, 800, 56};
    // The back and the fill share one rect, centred with 140 on either side of 800. This one is
    // white at 15% opacity, so the unfilled part stays faintly visible.
    AddImage("LoadingBarBack", canvas, bar, {1, 1, 1, 0.15f});
    auto& flow = AddImage("LoadingBarFlow", canvas, bar, style::kAccent);
    flow.fillMethod = engine::Image::FillMethod::Horizontal;
    // An empty fill matches the "0%" written below, so bar and number agree before the loader
    // changes either.
    flow.fillAmount = 0;

    auto& percentage = engine::GameObject::Create("LoadingBarPercentage", canvas).AddComponent<engine::Text>();
    percentage.rect = {0, 1180, style::kScreenWidth, 80};
    percentage.fontSize = 56;
    percentage.color = style::kText;
    percentage.text = "0%";

    // The loader sits outside the canvas and keeps plain pointers to the fill and the text, which
    // must therefore live as long as it uses them.
    auto& loader = engine::GameObject::Create("LoadingBar").AddComponent<LoadingBarScript>();
    loader.loadingBarFlow = &flow;
    loader.loadingBarPercentage = &percentage;
    // Sounds are listed by path from kAll, so a clip missing from that table is not among those
    // listed here.
    for (const engine::AudioClip* clip : clips::kAll) loader.soundsAhead.push_back(clip->path);
    // A language set in the settings wins over the device's. The Chinese font is added just when
    // the resulting language is Chinese.
    if (MultilanguageManager::IsChinese(settings.language.value_or(DeviceLanguage())))
        loader.facesAhead.push_back(style::kChineseFont);
}
