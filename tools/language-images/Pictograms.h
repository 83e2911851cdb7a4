// SPDX-License-Identifier: MIT
#pragma once
// The small pictures of the help cards and balloons: what the words next to them are about.
#include "tools/language-images/Canvas.h"

enum class Pictogram {
    None,
    TapToFly,         // a touch, the pilot going up
    ReleaseToFall,    // a lifted touch, the pilot going down
    ScoreFly,         // the pilot flying up through the score markers
    AvoidLasers,      // a laser across the shaft, the pilot clear of it
    BlueCrystal,      // three blue crystals that charge the shot
    ShootingAction,   // the shot leaving the pilot to both sides
    YellowCrystal,    // the store's currency
    InvertedGravity,  // the red crystal, the pull turned upward
};

// Draws the pictogram centred in `area`.
void DrawPictogram(Canvas& canvas, Pictogram pictogram, PixelRect area);
