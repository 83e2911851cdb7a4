// SPDX-License-Identifier: MIT
#include "game/presentation/LightManager.h"

#include "engine/Context.h"
#include "game/core/GameTrace.h"
#include "game/player/PlayerManager.h"

// Recolours the scene's lights when the player's score reaches certain values. Awake subscribes to
// the score, the handler picks a packed colour by score, and a sequence blends the lights towards
// it in turn, then reports the final colours if tracing is on.
engine::Color LightManager::FromRgba(std::uint32_t rgba) {
    auto channel = [&](int shift) { return static_cast<float>((rgba >> shift) & 0xffu) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

void LightManager::Awake() {
    if (auto* player = PlayerManager::Instance())
        player->AddOnChangeScore(*this, [this](int score) { HandleOnChangeScore(score); });
}

void LightManager::HandleOnChangeScore(int score) {
    // Only exact scores match, so a score that jumps from 2 to 4 starts no change.
    const int index = score == 1 ? 0 : score == 3 ? 1 : score == 5 ? 2 : -1;
    if (index < 0 || static_cast<size_t>(index) >= colors.size()) return;
    StartSequence(ChangeColor(colors[static_cast<size_t>(index)]));
}

// One light moves a step each frame; the steps of all lights together take about a second.
engine::Sequence LightManager::ChangeColor(std::uint32_t color) {
    const engine::Color target = FromRgba(color);
    // With no lights p would never grow and the loop below would spin without yielding.
    if (lights.empty()) co_return;
    float p = 0;
    while (p < 2) {
        for (engine::Light* light : lights) {
            // Counted for null entries too, so the loop ends even if no light is set.
            p += context().time.deltaTime * 2;
            if (light)
                light->color = engine::Color::Lerp(light->color, target, engine::Clamp01(context().time.deltaTime * 4));
            co_await engine::NextFrame{};
        }
    }
    if (!GameTrace::Enabled()) co_return;
    for (size_t i = 0; i < lights.size(); ++i) {
        if (!lights[i]) continue;
        const engine::Color c = lights[i]->color;
        GameTrace::Emit("light", {{"index", i}, {"color", {c.r, c.g, c.b, c.a}}});
    }
}
