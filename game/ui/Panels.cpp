// SPDX-License-Identifier: MIT
#include "game/ui/Panels.h"

#include "engine/GameObject.h"
#include "game/core/GameTrace.h"
#include "game/presentation/CameraManager.h"

namespace {

// Shows and hides panels by writing their alpha, interactable and raycast flags, and keeps the
// camera's blur in step with the panel in front. SwitchPanel hides the old front panel, stores the
// new one and shows it, so currentPanel has to name the visible panel before the first switch or
// that panel stays on screen. Overlays change neither currentPanel nor the blur. Without a camera
// manager the blur step is skipped.
void SetBlur(bool on) {
    auto* camera = CameraManager::Instance();
    if (!camera) return;
    if (on)
        camera->EnableBlurEffect();
    else
        camera->DisableBlurEffect();
}

}  // namespace

void Panels::ShowPanel(Panel* panel) {
    if (!panel) return;
    panel->alpha = 1;
    panel->interactable = true;
    panel->blocksRaycasts = true;
}

void Panels::HidePanel(Panel* panel) {
    if (!panel) return;
    panel->alpha = 0;
    panel->interactable = false;
    panel->blocksRaycasts = false;
}

void Panels::ShowCurrentPanel() {
    ShowPanel(currentPanel);
    SetBlur(true);
}

void Panels::HideCurrentPanel() {
    HidePanel(currentPanel);
    SetBlur(false);
}

void Panels::SwitchPanel(Panel* panel) {
    if (!panel) return;  // a screen the scene lacks: the current one stays in front
    // Must come before the assignment, since hiding and showing both act on currentPanel.
    HideCurrentPanel();
    currentPanel = panel;
    ShowCurrentPanel();
    GameTrace::Emit("panel", {{"name", panel->gameObject().name()}});
}

// Unlike ShowPanel, this leaves interactable as it was, and so does CloseOverlay.
void Panels::OpenOverlay(Panel* overlay) {
    if (!overlay) return;
    overlay->alpha = 1;
    overlay->blocksRaycasts = true;
    GameTrace::Emit("overlay", {{"name", overlay->gameObject().name()}, {"open", true}});
}

void Panels::CloseOverlay(Panel* overlay) {
    if (!overlay) return;
    overlay->alpha = 0;
    overlay->blocksRaycasts = false;
    GameTrace::Emit("overlay", {{"name", overlay->gameObject().name()}, {"open", false}});
}

// Gives an empty string while no panel is in front.
std::string Panels::GetNameCurrentPanel() const {
    return currentPanel ? currentPanel->gameObject().name() : std::string();
}
