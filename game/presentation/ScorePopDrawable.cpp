// SPDX-License-Identifier: MIT
#include "game/presentation/ScorePopDrawable.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "game/player/PlayerManager.h"

void ScorePopDrawable::Start() {
    if (auto* player = PlayerManager::Instance())
        player->AddOnChangeScore(*this, [this](int score) { HandleOnChangeScore(score); });
}

void ScorePopDrawable::HandleOnChangeScore(int score) {
    // A new run starts again from 0, which is no point scored.
    if (score > lastScore_ && pilot) {
        poppedAt_ = context().time.time;
        from_ = pilot->transform().position();
    }
    lastScore_ = score;
}

void ScorePopDrawable::Draw(engine::DrawList& out, const engine::Camera& camera) const {
    if (poppedAt_ < 0 || seconds <= 0) return;
    const float t = static_cast<float>(context().time.time - poppedAt_) / seconds;
    if (t < 0 || t >= 1) return;
    const float scale = camera.WorldToScreenScale();
    // Out fast and slowing (ease-out), grown to full size in its first 15 %, faded in its last half.
    const float eased = 1 - (1 - t) * (1 - t);
    const float grow = 0.7f + 0.3f * std::min(1.0f, t / 0.15f);
    const float alpha = t < 0.5f ? 1 : 1 - (t - 0.5f) * 2;
    const engine::Vec2 at = camera.WorldToScreen({from_.x + offset.x, from_.y + offset.y + rise * eased, from_.z});
    const float px = textHeight * scale * grow;
    const engine::Rect box{at.x - 2 * px, at.y - px / 2, 4 * px, px};
    // A darker copy just below keeps it readable over a lit beam.
    out.Text("+1", {box.x, box.y + px * 0.06f, box.w, box.h}, px, {0, 0, 0, 0.45f * alpha * color.a},
             engine::TextAlign::Center, font);
    out.Text("+1", box, px, {color.r, color.g, color.b, color.a * alpha}, engine::TextAlign::Center, font);
}
