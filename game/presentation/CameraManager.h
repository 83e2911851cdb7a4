// SPDX-License-Identifier: MIT
#pragma once
// Camera feedback: the shake that callers start by writing `shake` and `shakeAmount`, and the
// coloured full-screen flash.
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIElement.h"
#include "game/core/BaseManager.h"
#include "game/core/GameState.h"

class CameraManager : public BaseManager<CameraManager> {
public:
    engine::Transform* mainCamera = nullptr;  // the game camera that shakes
    engine::Camera* uiCamera = nullptr;       // the camera that draws the interface
    engine::Vec3 originalPosition;            // its rest position, taken when enabled
    float shake = 0;                          // seconds of shaking left (with the default decay)
    float shakeAmount = 0.1f;                 // radius of the random offset, world units
    float decreaseFactor = 1;
    engine::Image* flashImage = nullptr;            // full-screen overlay of a flash
    engine::CanvasGroup* backgroundBlur = nullptr;  // the backdrop behind full-screen panels
    // The player's "reduce flashing and shake": flashes at most kReducedFlash opaque, the shake
    // at kReducedShake of its amplitude. Off unless the player asks; kept in the preferences.
    static constexpr const char* kReduceEffectsKey = "ReduceFlashingAndShake";  // a plain int, 1: on
    static constexpr float kReducedFlash = 0.3f;
    static constexpr float kReducedShake = 0.25f;
    bool reduceEffects = false;

    engine::Camera* UICamera() const { return uiCamera; }
    void FlashScreen(engine::Color color, float duration);
    engine::Sequence Flash(engine::Color color, float duration);
    void DisableFlash();
    void EnableBlurEffect();   // the backdrop fully shown
    void DisableBlurEffect();  // the backdrop gone
    // The pilot died: no more shaking, the camera back at rest at once.
    void NormalizeCamera();

    // The game paused, offered a continue or ended: no flash stays on screen.
    void HandleOnChangeState(GameState state);

    static bool StoredReduceEffects();
    static void StoreReduceEffects(bool on);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
