// SPDX-License-Identifier: MIT
#pragma once
// The interface's sounds, each on its own source holding its clip, played from the start.
#include "engine/audio/AudioSource.h"

// Holds an audio source for each of the interface's events and passes the matching one to the
// audio manager when the event's method is called. The pointers start as null, and this class
// neither creates nor frees the sources.
class InterfaceSounds {
public:
    engine::AudioSource* sfxAccessDenied = nullptr;
    engine::AudioSource* sfxDialogClose = nullptr;
    engine::AudioSource* sfxDialogOpen = nullptr;
    engine::AudioSource* sfxItemBuy = nullptr;
    engine::AudioSource* sfxItemEquip = nullptr;
    engine::AudioSource* sfxItemUnequip = nullptr;
    engine::AudioSource* sfxMenuSelect = nullptr;
    // Has no method of its own here: the bonus screen passes it straight to Play, which is static
    // and takes whatever source it is given.
    engine::AudioSource* sfxFreeCrystals = nullptr;
    engine::AudioSource* sfxSlideChange = nullptr;

    static void Play(engine::AudioSource* source);
    void AccessDeniedSfx() { Play(sfxAccessDenied); }
    void DialogCloseSfx() { Play(sfxDialogClose); }
    void DialogPopupSfx() { Play(sfxDialogOpen); }
    void ItemBuySfx() { Play(sfxItemBuy); }
    void ItemEquipSfx() { Play(sfxItemEquip); }
    void ItemUnequipSfx() { Play(sfxItemUnequip); }
    void MenuSelectSfx() { Play(sfxMenuSelect); }
    void SlideChangeSfx() { Play(sfxSlideChange); }
};
