// SPDX-License-Identifier: MIT
#pragma once
// What makes a cannon's emitter a machine, drawn over its housing (the part's mesh, which the
// cannons also find their parts by): the mount against the wall, a lit top edge and a
// cooling fin, and a lens on the side it fires from that takes the engage light's colour and
// brightens with it (0 to CannonGlowDrawable's full), so the charge shows on the machine itself
// as well as in its halo.
#include "engine/Math.h"
#include "engine/render/Drawable.h"

namespace engine {
class Light;
}

class CannonHousingDrawable : public engine::Drawable {
public:
    engine::Vec2 size{0.65f, 1.2f};  // world units, the housing mesh's footprint
    engine::Color body{0.45f, 0.55f, 0.70f, 1};
    float inward = 1;                       // +1: it fires to the right (on the left wall), -1: to the left
    const engine::Light* charge = nullptr;  // the engage light

    void Draw(engine::DrawList& out, const engine::Camera& camera) const override;
    std::optional<engine::Rect> WorldBounds() const override;
    bool BoundsFollowPose() const override { return true; }
};
