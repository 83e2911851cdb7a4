// SPDX-License-Identifier: MIT
#pragma once
// Sparks placed in the interface: while playing, twinkles appear at random points of the
// rectangle, drift, flare and fade. Real time, so they sparkle on a paused screen too. Its own
// seeded generator keeps the game's random numbers untouched and every run alike.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/UIElement.h"

namespace engine {

class UIParticles : public UIElement {
public:
    bool playOnAwake = false;
    float rateOverTime = 12;  // sparks per second
    float lifetime = 0.8f;    // seconds
    float size = 28;          // largest diameter, logical pixels
    Vec2 drift{0, -40};       // pixels per second
    Color color{1.0f, 0.92f, 0.45f, 1};
    int maxParticles = 64;

    // Starts emitting until Stop (a playing effect goes on undisturbed).
    void Play();
    // Emits for `seconds` of real time from now, then stops as Stop() does: a burst that
    // draws the eye once. A Play or another Flash meanwhile takes over.
    void Flash(float seconds);
    // Emission ends; the sparks alive fade out unless `clear`.
    void Stop(bool clear = false);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void DrawUI(DrawList& out, float alpha) const override;
    void DrawPlaced(DrawList& out, const UIPlacement& at) const override;

private:
    struct Spark {
        Vec2 position;  // relative to the rectangle's corner
        float age = 0;
    };
    float NextUnit();
    std::vector<Spark> particles_;
    bool playing_ = false;
    float flashLeft_ = -1;  // seconds a flash still emits; negative: no flash
    float toEmit_ = 0;
    std::uint32_t seed_ = 0x2545F491u;
};

}  // namespace engine
