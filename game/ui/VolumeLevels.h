// SPDX-License-Identifier: MIT
#pragma once
// The music and sound volumes the player chooses, 0 to 100 %, as the mixer's decibel levels.
// Full volume is the level the channel starts at (music 0 dB, sound -10 dB); below it the
// percentage scales the amplitude, so half way is 6 dB down, and 0 % is -80 dB, silence. The
// levels are kept in the preferences as decibels (a text, "-6.02") under the mixer parameter's
// own name; a missing or unreadable value is full volume.
#include <string>

struct VolumeChannel {
    const char* parameter;  // the mixer's exposed level, also the preferences key
    float fullDb;
};

inline constexpr float kMutedDb = -80;
inline constexpr VolumeChannel kMusicChannel{"MusicVolume", 0};
inline constexpr VolumeChannel kSfxChannel{"SFXVolume", -10};

float VolumeToDb(int percent, const VolumeChannel& channel);
// The nearest whole percentage giving `dB` (a level off the scale is held to its ends).
int DbToVolume(float dB, const VolumeChannel& channel);

// The stored level in decibels, full volume when none is stored or it does not read.
float StoredVolumeDb(const VolumeChannel& channel);
void StoreVolumeDb(const VolumeChannel& channel, float dB);
