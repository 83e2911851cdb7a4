// SPDX-License-Identifier: MIT
#pragma once
// A "+1" that rises beside the pilot and fades each time a marker adds a point, so the pass
// shows where the player is looking. It only draws: the score and its timing are the pilot's.
#include <string>

#include "engine/Math.h"
#include "engine/render/Drawable.h"

class ScorePopDrawable : public engine::Drawable {
public:
    engine::GameObject* pilot = nullptr;  // where each pop starts
    engine::Color color{0.55f, 1.0f, 0.6f, 1};
    std::string font;                 // a family the painter resolves; empty: its default
    float textHeight = 1.3f;          // world units, at full size
    engine::Vec2 offset{1.3f, 1.4f};  // from the pilot's centre to where the pop starts
    float rise = 2.2f;                // world units over the pop's life
    float seconds = 0.75f;            // game time, so a pause holds it

    void Start() override;
    void Draw(engine::DrawList& out, const engine::Camera& camera) const override;

private:
    void HandleOnChangeScore(int score);

    int lastScore_ = 0;
    double poppedAt_ = -1;  // game time of the last pop; negative: none yet
    engine::Vec3 from_;
};
