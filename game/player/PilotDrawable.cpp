// SPDX-License-Identifier: MIT
#include "game/player/PilotDrawable.h"

#include <algorithm>
#include <cmath>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/RunEnd.h"

namespace {

using engine::Vec2;
using Pose = PilotDrawable::Pose;

// How fast hands and feet follow a new pose: most of the way in a tenth of a game second.
constexpr float kFollowRate = 18;
// Arms stay out along the beams this long into a shot.
constexpr float kShotPoseSeconds = 0.35f;
// Falling faster than this (world units a second) flings the arms up.
constexpr float kFallingSpeed = 2;
// How far the pilot has turned over when the death ends.
constexpr float kTumbleDeg = 110;
// The recoil of a hit, at its start.
constexpr float kRecoilDeg = -14;

const Pose kStanding{{{-0.38f, -0.1f}, {0.38f, -0.1f}}, {{-0.15f, -0.44f}, {0.15f, -0.44f}}};
const Pose kThrust{{{-0.3f, 0.5f}, {0.3f, 0.5f}}, {{-0.06f, -0.47f}, {0.06f, -0.47f}}};
const Pose kFalling{{{-0.5f, 0.32f}, {0.5f, 0.32f}}, {{-0.22f, -0.42f}, {0.2f, -0.44f}}};
const Pose kShooting{{{-0.56f, 0.15f}, {0.56f, 0.15f}}, {{-0.14f, -0.46f}, {0.14f, -0.46f}}};
const Pose kHit{{{-0.46f, 0.42f}, {0.5f, 0.36f}}, {{-0.2f, -0.42f}, {0.16f, -0.46f}}};
const Pose kSlumped{{{-0.42f, -0.3f}, {0.4f, -0.26f}}, {{-0.26f, -0.36f}, {0.22f, -0.4f}}};

float Ease(float t) {
    t = engine::Clamp01(t);
    return t * t * (3 - 2 * t);
}

Pose Blend(const Pose& from, const Pose& to, float t) {
    Pose p = to;
    for (int i = 0; i < 2; ++i) {
        p.hands[i] = from.hands[i] + (to.hands[i] - from.hands[i]) * t;
        p.feet[i] = from.feet[i] + (to.feet[i] - from.feet[i]) * t;
    }
    p.turnDeg = from.turnDeg + (to.turnDeg - from.turnDeg) * t;
    return p;
}

// The figure's frame on the screen: fractions of the pilot's size from its centre, y up,
// turned with the pose.
struct Figure {
    Vec2 centre;
    float w, h, cs, sn;

    Vec2 At(Vec2 f) const {
        const float x = f.x * w, y = f.y * h;
        // Clockwise on the screen, whose y grows downwards.
        return {centre.x + x * cs + y * sn, centre.y - (-x * sn + y * cs)};
    }
    // A limb from `a` to `b`, `wa` and `wb` wide (fractions of the width), `grow` pixels more
    // all round for its outline.
    void Limb(engine::DrawList& out, Vec2 a, Vec2 b, float wa, float wb, engine::Color c, float grow = 0) const {
        const Vec2 pa = At(a), pb = At(b), d = pb - pa;
        const float len = d.Length();
        if (len <= 0) return;
        const Vec2 along = d * (grow / len), n{-d.y / len, d.x / len};
        const Vec2 na = n * (wa * w * 0.5f + grow), nb = n * (wb * w * 0.5f + grow);
        out.FillQuad(pa + na - along, pb + nb + along, pb - nb + along, pa - na - along, c);
    }
    void Quad(engine::DrawList& out, const Vec2 (&f)[4], engine::Color c) const {
        out.FillQuad(At(f[0]), At(f[1]), At(f[2]), At(f[3]), c);
    }
};

}  // namespace

void PilotDrawable::OnEnable() {
    Drawable::OnEnable();
    shown_ = kStanding;
}

bool PilotDrawable::Dying() const {
    const auto* animator = gameObject().GetComponent<engine::Animator>();
    return animator && animator->CurrentStateName() == PlayerAnimationName(PlayerAnimation::Dying);
}

Pose PilotDrawable::Target() const {
    static const std::string kNoState;
    const auto* animator = gameObject().GetComponent<engine::Animator>();
    const std::string& state = animator ? animator->CurrentStateName() : kNoState;
    const float stateTime = animator ? animator->CurrentStateTime() : 0;
    if (state == PlayerAnimationName(PlayerAnimation::Dying)) {
        Pose p = kSlumped;
        p.turnDeg = kTumbleDeg * Ease(stateTime / RunEnd::kDyingSeconds);
        return p;
    }
    if (hitBurst && hitBurst->isPlaying()) {
        Pose p = kHit;
        const float t = hitBurst->duration > 0 ? engine::Clamp01(hitBurst->time() / hitBurst->duration) : 1;
        p.turnDeg = kRecoilDeg * (1 - t);
        return p;
    }
    if (state == PlayerAnimationName(PlayerAnimation::Shooting) && stateTime < kShotPoseSeconds) return kShooting;
    if (state == PlayerAnimationName(PlayerAnimation::FlyingArmUp) || (thruster && thruster->isEmitting()))
        return kThrust;
    const auto* body = gameObject().GetComponent<engine::Rigidbody>();
    if (body && body->velocity().y < -kFallingSpeed) return kFalling;
    return kStanding;
}

void PilotDrawable::LateUpdate() {
    const Pose target = Target();
    const float k = 1 - std::exp(-kFollowRate * context().time.deltaTime);
    shown_ = Blend(shown_, target, k);
    shown_.turnDeg = target.turnDeg;
}

void PilotDrawable::Draw(engine::DrawList& out, const engine::Camera& camera) const {
    const float scale = camera.WorldToScreenScale();
    if (scale <= 0) return;
    const bool dying = Dying();
    const bool hit = !dying && hitBurst && hitBurst->isPlaying();
    const Pose& pose = shown_;

    const float turn = pose.turnDeg * engine::kPi / 180;
    const Figure fig{camera.WorldToScreen(transform().position()), size.x * scale, size.y * scale, std::cos(turn),
                     std::sin(turn)};
    engine::Color suit = dying ? dyingColor : suitColor;
    if (hit) suit = engine::Color::Lerp(suit, {1, 1, 1, 1}, 0.6f);
    const engine::Color visor = dying ? engine::Color{dyingColor.r * 0.3f, 0.05f, 0.05f, 1} : visorColor;
    const engine::Color boot = {packColor.r * 0.6f, packColor.g * 0.6f, packColor.b * 0.6f, 1};
    const float edge = std::max(1.0f, fig.w * 0.045f);  // the outline, in pixels

    constexpr Vec2 kShoulders[2] = {{-0.23f, 0.15f}, {0.23f, 0.15f}};
    constexpr Vec2 kHips[2] = {{-0.11f, -0.13f}, {0.11f, -0.13f}};
    constexpr Vec2 kTorso[4] = {{-0.26f, 0.21f}, {0.26f, 0.21f}, {0.19f, -0.15f}, {-0.19f, -0.15f}};
    constexpr Vec2 kHelmet{0, 0.33f};
    const float helmetR = fig.w * 0.24f;

    // The jet pack's tanks behind the back, nozzles down.
    for (float side : {-1.0f, 1.0f}) {
        fig.Limb(out, {side * 0.3f, 0.17f}, {side * 0.3f, -0.2f}, 0.2f, 0.13f, outlineColor, edge);
        fig.Limb(out, {side * 0.3f, 0.17f}, {side * 0.3f, -0.2f}, 0.2f, 0.13f, packColor);
    }
    // Back to front, each part over its own outline, so the parts stand apart too: legs and
    // boots, the torso, the arms (a shade darker), the helmet.
    const engine::Color sleeve = {suit.r * 0.82f, suit.g * 0.82f, suit.b * 0.86f, suit.a};
    for (int i = 0; i < 2; ++i) {
        const Vec2 ankle = pose.feet[i], toe = ankle + (ankle - kHips[i]) * 0.18f;
        fig.Limb(out, kHips[i], toe, 0.16f, 0.17f, outlineColor, edge);
        fig.Limb(out, kHips[i], ankle, 0.16f, 0.13f, suit);
        fig.Limb(out, ankle, toe, 0.17f, 0.17f, boot);
    }
    fig.Limb(out, {0, 0.21f}, {0, -0.15f}, 0.52f, 0.38f, outlineColor, edge);
    fig.Quad(out, kTorso, suit);
    const Vec2 chest = fig.At({0, 0.04f});
    const float lightR = fig.w * 0.09f;
    out.Glow({chest.x - lightR, chest.y - lightR, 2 * lightR, 2 * lightR}, visor);
    for (int i = 0; i < 2; ++i) {
        fig.Limb(out, kShoulders[i], pose.hands[i], 0.12f, 0.1f, outlineColor, edge);
        fig.Limb(out, kShoulders[i], pose.hands[i], 0.12f, 0.1f, sleeve);
    }
    const Vec2 head = fig.At(kHelmet);
    const float outlineR = helmetR + edge;
    out.FillEllipse({head.x - outlineR, head.y - outlineR, 2 * outlineR, 2 * outlineR}, outlineColor);
    out.FillEllipse({head.x - helmetR, head.y - helmetR, 2 * helmetR, 2 * helmetR}, suit);
    constexpr Vec2 kVisor[4] = {{-0.18f, 0.37f}, {0.18f, 0.37f}, {0.14f, 0.28f}, {-0.14f, 0.28f}};
    fig.Quad(out, kVisor, visor);
    out.Line(fig.At({-0.12f, 0.352f}), fig.At({0.03f, 0.352f}), fig.h * 0.018f, {1, 1, 1, dying ? 0.2f : 0.7f});
}

std::optional<engine::Rect> PilotDrawable::WorldBounds() const {
    // Parts reach about half the height from the centre, so the larger side leaves room for the
    // turned arms.
    return engine::WorldBox(transform().position(), std::max(std::abs(size.x), std::abs(size.y)));
}
