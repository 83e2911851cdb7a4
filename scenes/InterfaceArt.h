// SPDX-License-Identifier: MIT
#pragma once
// The interface's own pictures: symbols drawn as text (style::kSymbolFont), and the images the
// build draws into the resource folder (tools/interface-art).
namespace art {
constexpr const char* kCrystalGlyph = "\u25C6";   // a diamond, as the crystals are drawn
constexpr const char* kControlsGlyph = "\u2699";  // a gear
constexpr const char* kPauseGlyph = "\u275A\u275A";
constexpr const char* kTitleLogo = "Interface/title-logo.png";
constexpr const char* kMenuPilot = "Interface/menu-pilot.png";
constexpr const char* kMenuPilotFlame = "Interface/menu-pilot-flame.png";
constexpr const char* kAttackSlotIcon = "Interface/slot-attack.png";
constexpr const char* kDefenseSlotIcon = "Interface/slot-defense.png";
constexpr const char* kMiscSlotIcon = "Interface/slot-misc.png";
// The store's item icons, also shown in the equipped bar's slots.
constexpr const char* kPowerShotIcon = "Interface/item-power-shot.png";
constexpr const char* kSuperShotIcon = "Interface/item-super-shot.png";
constexpr const char* kPowerShieldIcon = "Interface/item-power-shield.png";
constexpr const char* kMegaShieldIcon = "Interface/item-mega-shield.png";
constexpr const char* kUltraShieldIcon = "Interface/item-ultra-shield.png";
constexpr const char* kFastStartIcon = "Interface/item-fast-start.png";
constexpr const char* kTurboStartIcon = "Interface/item-turbo-start.png";
constexpr const char* kOneCrystalIcon = "Interface/item-one-crystal-shot.png";
// Laid around an equipped item's icon, 12 pixels beyond it on every side.
constexpr const char* kItemEquippedFrame = "Interface/item-equipped.png";
// Under each store bubble's lettered balloon, so a language without one still gets a balloon.
constexpr const char* kBalloon = "Interface/balloon.png";
constexpr const char* kYellowCrystalBalloon = "Interface/balloon-yellow-crystal.png";
constexpr const char* kPageDot = "Interface/page-dot.png";
constexpr const char* kPageDotSelected = "Interface/page-dot-selected.png";
constexpr const char* kSpeakerOnIcon = "Interface/speaker-on.png";
constexpr const char* kSpeakerOffIcon = "Interface/speaker-off.png";
}  // namespace art
