// SPDX-License-Identifier: MIT
#include "game/presentation/CameraManager.h"

#include "engine/Context.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "game/core/GameManager.h"
#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"

// Drives two effects, each in its own way. A flash is a sequence that fades the overlay over time,
// while the shake is a countdown that Update works off around the rest position taken in OnEnable.
// The reduced-effects setting is loaded in Awake and scales both, and state changes hide the
// overlay.
void CameraManager::FlashScreen(engine::Color color, float duration) { StartSequence(Flash(color, duration)); }

engine::Sequence CameraManager::Flash(engine::Color color, float duration) {
    if (GameTrace::Enabled())
        GameTrace::Emit("flash", {{"color", {color.r, color.g, color.b}}, {"duration", duration}});
    if (flashImage) flashImage->SetEnabled(true);
    float t = 0;
    // With a duration of 0.5, a quarter second in gives an opacity of 0.5, or 0.15 when reduced. A
    // duration of 0 skips the loop.
    while (t < duration) {
        // The caller's opacity is ignored: a flash always fades from opaque (or the reduced
        // peak) to clear.
        const float peak = reduceEffects ? kReducedFlash : 1;
        if (flashImage) flashImage->color = {color.r, color.g, color.b, engine::Lerp(peak, 0, t / duration)};
        t += context().time.deltaTime;
        co_await engine::NextFrame{};
    }
    if (flashImage) flashImage->SetEnabled(false);
}

bool CameraManager::StoredReduceEffects() {
    const engine::Preferences* store = PersistenceHelper::Store();
    return store && store->GetInt(kReduceEffectsKey) == 1;
}

void CameraManager::StoreReduceEffects(bool on) {
    if (engine::Preferences* store = PersistenceHelper::Store()) store->SetInt(kReduceEffectsKey, on ? 1 : 0);
    GameTrace::Emit("setting", {{"key", kReduceEffectsKey}, {"value", on}});
    // The running camera takes the change at once; without one, the next Awake reads the stored
    // value.
    if (CameraManager* camera = Instance()) camera->reduceEffects = on;
}

void CameraManager::Awake() {
    reduceEffects = StoredReduceEffects();
    if (auto* game = GameManager::Instance())
        game->AddOnChangeState(*this, [this](GameState state) { HandleOnChangeState(state); });
}

void CameraManager::HandleOnChangeState(GameState state) {
    if (state == GameState::Paused || state == GameState::Continue || state == GameState::GameOver) DisableFlash();
}

void CameraManager::DisableFlash() {
    // Hides the overlay without ending the Flash sequence, which goes on setting the colour but
    // does not enable the image again.
    if (flashImage) flashImage->SetEnabled(false);
}

void CameraManager::NormalizeCamera() {
    shake = 0;
    if (mainCamera) mainCamera->SetLocalPosition(originalPosition);
}

void CameraManager::OnEnable() {
    // The camera must stand at rest at this moment, since shaking and resetting both return to
    // this position.
    if (mainCamera) originalPosition = mainCamera->localPosition();
}

void CameraManager::Update() {
    if (shake > 0) {
        // Each offset starts from the rest position, so offsets do not add up to a drift.
        if (mainCamera)
            mainCamera->SetLocalPosition(originalPosition + context().random.InsideUnitSphere() * shakeAmount *
                                                                (reduceEffects ? kReducedShake : 1.0f));
        // A shake of 0.3 lasts about 0.3 seconds at a factor of 1 and half that at 2.
        shake -= context().time.deltaTime * decreaseFactor;
    } else {
        shake = 0;
        // Written on every calm frame too, so a move made elsewhere does not last unless
        // originalPosition changes with it.
        if (mainCamera) mainCamera->SetLocalPosition(originalPosition);
    }
}

void CameraManager::EnableBlurEffect() {
    if (backgroundBlur) backgroundBlur->alpha = 1;
}

void CameraManager::DisableBlurEffect() {
    if (backgroundBlur) backgroundBlur->alpha = 0;
}
