// SPDX-License-Identifier: MIT
#pragma once
// The player's settings: the music and sound switches of the main menu, kept in the
// preferences and applied to the mixer, and the controls screen choosing the control scheme.
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Toggle.h"
#include "game/ui/Panels.h"

class GUIManager;

class PlayerSettings {
public:
    explicit PlayerSettings(GUIManager& gui) : gui_(gui) {}

    engine::Toggle* musicConfig = nullptr;  // on means muted
    engine::Toggle* sfxConfig = nullptr;
    engine::AudioMixer* mainMixer = nullptr;
    Panels::Panel* controlsPanel = nullptr;
    engine::Toggle* slideToShootControl = nullptr;  // the three schemes, one of them on
    engine::Toggle* tapToShootLeftControl = nullptr;
    engine::Toggle* tapToShootRightControl = nullptr;
    engine::Toggle* reduceEffectsControl = nullptr;  // "reduce flashing and shake"

    void LoadAudioConfig();
    void ToggleMusicAction();
    void ToggleSFXAction();
    void CheckControls();
    void ControlsAction();
    void RefreshInputTypeSettings();
    void ToggleSlideToShootControlAction();
    void ToggleTapToShootLeftControlAction();
    void ToggleTapToShootRightControlAction();
    void ToggleReduceEffectsAction();

private:
    void SetMixerLevel(const char* parameter, float dB);

    GUIManager& gui_;
};
