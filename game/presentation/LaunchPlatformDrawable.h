// SPDX-License-Identifier: MIT
#pragma once
// The launch platform the pilot stands on: a deck of two halves with a hazard stripe along
// its top. Once its animation controller has been told "Breaking", a crack opens from the
// middle towards both ends over the first second, glowing hotter until the explosion; from
// the moment the platform slides away the two halves fold down about their outer ends and
// part, as if broken in two. A platform that slides away unbroken (a head start) stays whole.
#include "engine/Math.h"
#include "engine/render/Drawable.h"

class LaunchPlatformDrawable : public engine::Drawable {
public:
    engine::Vec2 size{4.5f, 1.0f};  // the deck's face, world units
    engine::Color deck{0.35f, 0.38f, 0.46f, 1};
    engine::Color stripe{1.0f, 0.75f, 0.1f, 1};
    engine::Color crack{0.08f, 0.06f, 0.06f, 1};
    engine::Color heat{1.0f, 0.45f, 0.1f, 1};

    void Draw(engine::DrawList& out, const engine::Camera& camera) const override;
    std::optional<engine::Rect> WorldBounds() const override;

private:
    // Game seconds since the crack, or a negative number while the platform is whole.
    float SinceCrack() const;
    void DrawHalf(engine::DrawList& out, engine::Vec2 centre, float w, float h, float side, float foldDeg) const;
    void DrawCrack(engine::DrawList& out, engine::Vec2 centre, float w, float h, float scale, float since) const;
};
