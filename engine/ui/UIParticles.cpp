// SPDX-License-Identifier: MIT
#include "engine/ui/UIParticles.h"

#include <algorithm>
#include <cmath>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

// Emits, ages and draws short-lived sparks. Play() and Flash() only set the emitting state;
// Update() counts a flash down, ages and removes sparks and adds new ones, and DrawPlaced()
// derives size and opacity from each spark's age. Disabling the component stops it and clears the
// sparks.
void UIParticles::Play() {
    playing_ = true;
    flashLeft_ = -1;
}

void UIParticles::Flash(float seconds) {
    playing_ = true;
    // A negative length would mean no flash and leave the effect emitting without end, so it
    // becomes zero.
    flashLeft_ = std::max(seconds, 0.0f);
}

void UIParticles::Stop(bool clear) {
    playing_ = false;
    flashLeft_ = -1;
    toEmit_ = 0;
    if (clear) particles_.clear();
}

void UIParticles::Awake() {
    particles_.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));  // it never grows in play
    if (playOnAwake) Play();
}

void UIParticles::OnDisable() { Stop(true); }

// A xorshift step, which needs a seed other than zero. The upper 24 bits fit a float exactly, so
// the result stays below 1.
float UIParticles::NextUnit() {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void UIParticles::Update() {
    const float dt = context().time.unscaledDeltaTime;
    if (flashLeft_ >= 0 && (flashLeft_ -= dt) < 0) Stop();
    // Nobody sees the frames: a flash keeps its length (the game may ask whether it plays),
    // but no spark is made.
    const Scene* scene = gameObject().scene();
    if (scene && !scene->context().watched) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.position = p.position + drift * dt;
    }
    std::erase_if(particles_, [this](const Spark& p) { return p.age >= lifetime; });
    // An infinite rate would keep the loop below from ever ending.
    if (!playing_ || rateOverTime <= 0 || !std::isfinite(rateOverTime)) return;
    // The fraction carries over: 12 a second over 0.1 s adds 1.2, making one spark and leaving
    // 0.2.
    toEmit_ += rateOverTime * dt;
    for (; toEmit_ >= 1; toEmit_ -= 1) {
        // A spark due while the list is full is dropped, not saved up for a later burst.
        if (static_cast<int>(particles_.size()) >= maxParticles) continue;
        particles_.push_back({{NextUnit() * rect.w, NextUnit() * rect.h}, 0});
    }
}

void UIParticles::DrawUI(DrawList& out, float alpha) const {
    DrawPlaced(out, {ScreenRect(), alpha, true, CanvasScale()});
}

void UIParticles::DrawPlaced(DrawList& out, const UIPlacement& at) const {
    const Rect box = at.rect;
    const float alpha = at.alpha;
    for (const auto& p : particles_) {
        const float t = lifetime > 0 ? p.age / lifetime : 1;
        // Zero at birth and at the end, 1 at half the lifetime.
        const float flare = std::sin(kPi * std::clamp(t, 0.0f, 1.0f));  // grows, then fades
        const float d = size * flare * at.scale;
        Color c = color;
        c.a *= alpha * flare;
        if (d <= 0 || c.a <= 0) continue;
        const Vec2 centre{box.x + p.position.x * at.scale, box.y + p.position.y * at.scale};
        out.FillEllipse({centre.x - d / 2, centre.y - d / 2, d, d}, c);
        // A thin cross through the disc reads as a twinkle rather than a dot.
        out.FillRect({centre.x - d, centre.y - d / 10, 2 * d, d / 5}, c);
        out.FillRect({centre.x - d / 10, centre.y - d, d / 5, 2 * d}, c);
    }
}

}  // namespace engine
