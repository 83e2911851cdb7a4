// SPDX-License-Identifier: MIT
#pragma once
// The look shared by the scenes: the logical screen the layout is made for, the palette, the
// type sizes and the fonts (found by family, engine/render/FontLocator.h).
#include "engine/Math.h"

namespace style {
constexpr float kScreenWidth = 1080;
constexpr float kScreenHeight = 1920;
// The font family whose face holds the Chinese texts' characters.
constexpr const char* kChineseFont = "cjk";

constexpr engine::Color kBackground{0.03f, 0.04f, 0.10f, 1};
constexpr engine::Color kAccent{0.20f, 0.85f, 1.00f, 1};
constexpr engine::Color kCrystalYellow{1.00f, 0.84f, 0.20f, 1};
constexpr engine::Color kCrystalBlue{0.30f, 0.60f, 1.00f, 1};
constexpr engine::Color kLaserRed{1.00f, 0.22f, 0.30f, 1};
constexpr engine::Color kText{0.92f, 0.95f, 1.00f, 1};
constexpr engine::Color kMutedText{0.60f, 0.68f, 0.82f, 1};
constexpr engine::Color kPanel{0.08f, 0.10f, 0.20f, 0.85f};
// What lies behind a full-screen panel: the game, darkened and blurred.
constexpr engine::Color kBackdrop{0.02f, 0.03f, 0.08f, 0.72f};
constexpr engine::Color kButton{0.10f, 0.32f, 0.50f, 1};
constexpr engine::Color kButtonHover{0.14f, 0.42f, 0.64f, 1};
constexpr engine::Color kButtonPressed{0.20f, 0.55f, 0.80f, 1};
constexpr engine::Color kButtonDisabled{0.22f, 0.24f, 0.30f, 1};
constexpr engine::Color kTrack{1, 1, 1, 0.15f};

// One frame for panels, bubbles, cards and slots: a deep fill lit from above, inside a rim of
// the accent, its corners round (smaller for a bar or a slot).
constexpr engine::Color kFrameFill{0.08f, 0.10f, 0.20f, 0.96f};
constexpr engine::Color kFrameRim{0.20f, 0.85f, 1.00f, 0.85f};
constexpr float kFrameRimWidth = 5;
constexpr float kFrameRadius = 44;
constexpr float kSmallFrameRadius = 28;
constexpr float kFrameLight = 0.07f;       // white over the top of the fill, fading down
constexpr float kFrameLightShare = 0.45f;  // of the height it fades over

// Type sizes, logical pixels.
constexpr float kTitleSize = 150;
constexpr float kHeadingSize = 84;
constexpr float kButtonTextSize = 72;
constexpr float kBodySize = 52;
constexpr float kSmallSize = 40;
constexpr float kMinTextSize = 24;

// One type family: its text weight for what is read, its display weight for titles, buttons
// and numbers; the signs drawn as text (the crystal, the gear, the pause bars) in a face
// that has them.
constexpr const char* kFont = "sans";
constexpr const char* kBoldFont = "sans-bold";
constexpr const char* kSymbolFont = "symbols";
}  // namespace style
