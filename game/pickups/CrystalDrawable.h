// SPDX-License-Identifier: MIT
#pragma once
// Draws a crystal as a cut gem in a glow: facets that turn with its spin about the vertical
// axis, each lit by how it faces the light, a glint running down its nearest edge, and a
// fading trail while it flies. A crystal pushed out of the pilot's plane (taken or expired) is
// not drawn.
#include <array>

#include "engine/Math.h"
#include "engine/render/Drawable.h"

class CrystalDrawable : public engine::Drawable {
public:
    engine::Color color{0.3f, 0.7f, 1.0f, 1};
    engine::Vec2 size{1.0f, 1.6f};  // world units, facing the camera
    // At or beyond this depth the crystal is out of play.
    float hiddenDepth = 5;

    void OnEnable() override;
    void LateUpdate() override;
    void Draw(engine::DrawList& out, const engine::Camera& camera) const override;
    std::optional<engine::Rect> WorldBounds() const override;

private:
    static constexpr int kSides = 4;
    static constexpr float kWaist = 0.22f;       // half the band's height, of the half height
    static constexpr float kGlintPeriod = 1.8f;  // game seconds between two glints
    static constexpr float kGlintRun = 0.35f;    // of the period, the glint's run down the edge
    // The gem's corners round its waist, turned as the crystal is, in screen pixels from its
    // centre (y up, z away from the camera).
    struct Gem {
        std::array<engine::Vec3, kSides> ring{};
        float halfHeight = 0;
        static Gem Turned(engine::Quat turn, float halfWidth, float halfHeight);
    };
    void DrawFacets(engine::DrawList& out, engine::Vec2 centre, const Gem& gem) const;
    void DrawGlint(engine::DrawList& out, engine::Vec2 centre, const Gem& gem, float now, float w, float h) const;

    static constexpr int kTrail = 6;
    std::array<engine::Vec3, kTrail> trail{};  // latest first
    int trailCount = 0;
};
