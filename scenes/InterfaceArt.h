#pragma once
// The interface's own pictures: symbols of the DejaVu fonts, and the images the build draws
// into the resource folder (tools/interface-art).
namespace art {
constexpr const char* kCrystalGlyph = "\u25C6";   // a diamond, as the crystals are drawn
constexpr const char* kControlsGlyph = "\u2699";  // a gear
constexpr const char* kPauseGlyph = "\u275A\u275A";
constexpr const char* kAttackSlotIcon = "Interface/slot-attack.png";
constexpr const char* kDefenseSlotIcon = "Interface/slot-defense.png";
constexpr const char* kMiscSlotIcon = "Interface/slot-misc.png";
constexpr const char* kPageDot = "Interface/page-dot.png";
constexpr const char* kPageDotSelected = "Interface/page-dot-selected.png";
}  // namespace art
