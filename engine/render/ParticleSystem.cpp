// SPDX-License-Identifier: MIT
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

// Depth first in child order, this object first, inactive ones too; without gathering them
// into a list first, so playing and stopping allocate nothing.
template <class Fn>
void ParticleSystem::ForEachBelow(GameObject& obj, Fn& fn) {
    for (const auto& c : obj.components())
        if (auto* p = dynamic_cast<ParticleSystem*>(c.get()); p && !c->IsDestroyed()) fn(*p);
    for (GameObject* child : obj.children()) ForEachBelow(*child, fn);
}

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    ForEachBelow(gameObject(), fn);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        if (p.playing_) return;
        p.playing_ = true;
        p.SetUpdateIdle(false);
        ++p.playCount_;
        p.elapsed_ = 0;
        p.toEmit_ = 0;
        if (p.burst > 0) p.Emit(p.burst);
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSelfAndChildren(withChildren, [clear](ParticleSystem& p) {
        p.playing_ = false;
        if (clear) p.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

bool ParticleSystem::isEmitting() const { return playing_ && emission.enabled; }

float ParticleSystem::NextUnit() {
    seed_ = seed_ * 1664525u + 1013904223u;
    return static_cast<float>(seed_ >> 8) / 16777216.0f;
}

// Nobody sees the frames: the effect keeps its timing (the game may ask whether it plays) but
// holds no particles.
bool ParticleSystem::Watched() const {
    const Scene* scene = gameObject().scene();
    return !scene || scene->context().watched;
}

void ParticleSystem::Emit(int count) {
    if (!Watched()) return;
    const Vec3 axis = (transform().rotation() * direction).Normalized();
    const Vec3 origin = worldSpace ? transform().position() : Vec3{};
    for (int i = 0; i < count; ++i) {
        if (static_cast<int>(particles_.size()) >= maxParticles) return;
        // A direction within the cone, turned about z (the axis the camera looks along).
        const float angle = (NextUnit() * 2 - 1) * spreadDeg * kPi / 180.0f;
        const float c = std::cos(angle), s = std::sin(angle);
        const Vec3 dir{axis.x * c - axis.y * s, axis.x * s + axis.y * c, axis.z};
        Particle p;
        p.position = origin;
        p.velocity = dir * (startSpeed * (0.75f + 0.5f * NextUnit()));
        p.lifetime = std::max(startLifetime * (0.8f + 0.4f * NextUnit()), 1e-3f);
        // Room for all it may hold at once is taken when it is made; again here only if the
        // most it may hold was raised since.
        if (particles_.size() == particles_.capacity()) particles_.reserve(static_cast<std::size_t>(maxParticles));
        particles_.push_back(p);
        ++emitted_;
        SetUpdateIdle(false);
    }
}

void ParticleSystem::Awake() {
    // Pooled effects are made up front: their room is taken then, not at a first emission in play.
    particles_.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Stop(false, true);
}

void ParticleSystem::Update() {
    const float dt = context().time.deltaTime;
    if (Watched())
        Move(dt);
    else
        particles_.clear();
    if (!playing_) {
        // Stopped with nothing left to show: no more visits until it plays or emits again.
        if (particles_.empty()) SetUpdateIdle(true);
        return;
    }

    if (isEmitting()) {
        toEmit_ += emission.rateOverTime * dt;
        const int whole = static_cast<int>(toEmit_);
        if (whole > 0) {
            toEmit_ -= static_cast<float>(whole);
            Emit(whole);
        }
    } else {
        toEmit_ = 0;
    }
    elapsed_ += dt;
    // The particles already out live on after a one-shot effect has ended.
    if (!loop && elapsed_ >= duration) playing_ = false;
}

void ParticleSystem::Move(float dt) {
    const Vec3 dv = acceleration * dt;
    // All moved in place without a branch; the spent ones are dropped (the living kept in their
    // order) only in a frame where one has ended, which most frames none has.
    bool spent = false;
    for (Particle& p : particles_) {
        p.age += dt;
        spent |= p.age >= p.lifetime;
        p.velocity += dv;
        p.position += p.velocity * dt;
    }
    if (spent) std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Draw(DrawList& out, const Camera& camera) const {
    if (particles_.empty()) return;
    const Camera::View& view = camera.view();
    const float scale = view.WorldToScreenScale();
    const Vec3 base = worldSpace ? Vec3{} : transform().position();
    const bool discs = texture.empty();
    for (const auto& p : particles_) {
        const float t = Clamp01(p.age / p.lifetime);
        const float size = Lerp(startSize, endSize, t) * scale;
        if (size <= 0) continue;
        const Vec2 c = view.WorldToScreen(base + p.position);
        const Rect r{c.x - size / 2, c.y - size / 2, size, size};
        const Color color = Color::Lerp(startColor, endColor, t);
        if (!discs)
            out.Sprite(texture, r, color, 0, glow ? Blend::Add : Blend::Over);
        else if (glow)
            out.Glow(r, color);
        else
            out.FillEllipse(r, color);
    }
}

std::optional<Rect> ParticleSystem::WorldBounds() const {
    if (particles_.empty()) return std::nullopt;  // Draw adds nothing anyway
    const Vec3 base = worldSpace ? Vec3{} : transform().position();
    Vec3 lo = base + particles_.front().position, hi = lo;
    for (const auto& p : particles_) {
        const Vec3 at = base + p.position;
        lo = {std::min(lo.x, at.x), std::min(lo.y, at.y), 0};
        hi = {std::max(hi.x, at.x), std::max(hi.y, at.y), 0};
    }
    const float r = std::max(std::abs(startSize), std::abs(endSize)) / 2;
    return Rect{lo.x - r, lo.y - r, hi.x - lo.x + 2 * r, hi.y - lo.y + 2 * r};
}

}  // namespace engine
