// SPDX-License-Identifier: MIT
#pragma once
// Every sound and music file of the game, with its length in seconds and its loudness as heard
// (LUFS, ITU-R BS.1770). tools/synth writes the files to resources/audio/ with these names,
// lengths and loudnesses (a test holds the two together): the clips are mastered by loudness, so
// their levels in the mix are set by the scenes, not by how loud each happened to come out.
#include "engine/audio/AudioClip.h"

namespace clips {

using engine::AudioClip;

// Music: loops that join without a seam.
inline const AudioClip kMusicMenu{"audio/MusicMenu.ogg", 64.0f, -18.0f};
inline const AudioClip kMusicGameplay{"audio/MusicGameplay.ogg", 60.0f, -18.0f};

// Gameplay.
inline const AudioClip kCannonExplosion1{"audio/CannonExplosion1.ogg", 1.5f, -18.0f};
inline const AudioClip kCannonExplosion2{"audio/CannonExplosion2.ogg", 1.4f, -19.0f};
inline const AudioClip kCannonExplosion3{"audio/CannonExplosion3.ogg", 1.6f, -17.0f};
inline const AudioClip kCannonLightsUp{"audio/CannonLightsUp.ogg", 0.6f, -19.0f};
inline const AudioClip kCannonMovement{"audio/CannonMovement.ogg", 0.5f, -24.0f};
inline const AudioClip kCannonRetreat{"audio/CannonRetreat.ogg", 0.6f, -24.0f};
inline const AudioClip kCannonShot{"audio/CannonShot.ogg", 1.0f, -19.0f};
inline const AudioClip kCrystalAppears{"audio/CrystalAppears.ogg", 0.4f, -19.0f};
inline const AudioClip kCrystalGlow{"audio/CrystalGlow.ogg", 0.8f, -17.0f};
inline const AudioClip kCrystalTaken{"audio/CrystalTaken.ogg", 0.35f, -12.0f};
inline const AudioClip kJetpackEnd{"audio/JetpackEnd.ogg", 0.4f, -27.0f};
inline const AudioClip kJetpackLong{"audio/JetpackLong.ogg", 2.0f, -27.0f};
inline const AudioClip kJetPackReversed{"audio/JetPackReversed.ogg", 1.0f, -22.0f};
inline const AudioClip kJetpackShort{"audio/JetpackShort.ogg", 0.5f, -24.0f};
inline const AudioClip kLaunchExplosion{"audio/LaunchExplosion.ogg", 1.5f, -17.0f};
inline const AudioClip kReversedGravity{"audio/ReversedGravity.ogg", 1.2f, -14.0f};
inline const AudioClip kRobotArmsUp{"audio/RobotArmsUp.ogg", 0.6f, -20.0f};
inline const AudioClip kRobotPreShot{"audio/RobotPreShot.ogg", 0.8f, -19.0f};
inline const AudioClip kRobotShot{"audio/RobotShot.ogg", 1.0f, -18.0f};
inline const AudioClip kRobotTryThis{"audio/RobotTryThis.ogg", 1.2f, -16.0f};
inline const AudioClip kShieldGlow{"audio/ShieldGlow.ogg", 2.0f, -24.0f};
inline const AudioClip kShieldHit{"audio/ShieldHit.ogg", 0.5f, -15.0f};

// The pilot's and the launch's own sources.
inline const AudioClip kEletrifyingCharge{"audio/EletrifyingCharge.ogg", 1.0f, -18.0f};
inline const AudioClip kEletrifyingPulse{"audio/EletrifyingPulse.ogg", 1.0f, -24.0f};
inline const AudioClip kDying{"audio/Dying.ogg", 1.5f, -14.0f};
inline const AudioClip kLaserShot{"audio/LaserShot.ogg", 2.5f, -15.0f};
inline const AudioClip kFastStart{"audio/FastStart.ogg", 1.5f, -16.0f};
inline const AudioClip kTurboStart{"audio/TurboStart.ogg", 2.0f, -16.0f};
inline const AudioClip kRumble{"audio/Rumble.ogg", 1.1f, -18.0f};

// Feedback: a score marker passed, a run that ends with a new best.
inline const AudioClip kMarkerPass{"audio/MarkerPass.ogg", 0.2f, -21.0f};
inline const AudioClip kNewBest{"audio/NewBest.ogg", 1.4f, -13.0f};

// Interface.
inline const AudioClip kDialogClose{"audio/DialogClose.ogg", 0.2f, -18.0f};
inline const AudioClip kDialogPopup{"audio/DialogPopup.ogg", 0.25f, -18.0f};
inline const AudioClip kItemBuy{"audio/ItemBuy.ogg", 0.5f, -16.0f};
inline const AudioClip kItemEquip{"audio/ItemEquip.ogg", 0.25f, -18.0f};
inline const AudioClip kItemUnequip{"audio/ItemUnequip.ogg", 0.25f, -18.0f};
inline const AudioClip kMenuSelect{"audio/MenuSelect.ogg", 0.12f, -18.0f};
inline const AudioClip kFreeCrystals{"audio/FreeCrystals.ogg", 0.9f, -16.0f};
inline const AudioClip kAccessDenied{"audio/AccessDenied.ogg", 0.3f, -18.0f};
inline const AudioClip kSlideChange{"audio/SlideChange.ogg", 0.2f, -20.0f};

// Every file above, for the checks that they exist.
inline const AudioClip* const kAll[] = {
    &kMusicMenu,        &kMusicGameplay,   &kCannonExplosion1, &kCannonExplosion2, &kCannonExplosion3,
    &kCannonLightsUp,   &kCannonMovement,  &kCannonRetreat,    &kCannonShot,       &kCrystalAppears,
    &kCrystalGlow,      &kCrystalTaken,    &kJetpackEnd,       &kJetpackLong,      &kJetPackReversed,
    &kJetpackShort,     &kLaunchExplosion, &kReversedGravity,  &kRobotArmsUp,      &kRobotPreShot,
    &kRobotShot,        &kRobotTryThis,    &kShieldGlow,       &kShieldHit,        &kEletrifyingCharge,
    &kEletrifyingPulse, &kDying,           &kLaserShot,        &kFastStart,        &kTurboStart,
    &kRumble,           &kDialogClose,     &kDialogPopup,      &kItemBuy,          &kItemEquip,
    &kItemUnequip,      &kMenuSelect,      &kFreeCrystals,     &kAccessDenied,     &kMarkerPass,
    &kNewBest,          &kSlideChange,
};

}  // namespace clips
