// SPDX-License-Identifier: MIT
#include "scenes/ButtonStyle.h"

#include "scenes/SceneStyle.h"

namespace style {
namespace {

constexpr float kPill = 1000;  // any radius past half the height rounds the ends fully
constexpr float kLargeHeight = 180;
constexpr float kTileAspect = 1.8f;  // a control narrower than this for its height is a tile

struct SizeLook {
    float radius, rimWidth;
};

// All four states of a button share the one result, so its outline and rim width stay put as the
// state changes.
SizeLook LookOf(ButtonSize size) {
    switch (size) {
        case ButtonSize::Large: return {kPill, 7};
        case ButtonSize::Medium: return {kPill, 5};
        case ButtonSize::Small: return {30, 4};
    }
    // Reached only by a value outside the enum; gives zero radius and zero rim width.
    return {};
}

// Takes its colour from kAccent at 0.55 alpha, so the full accent used for hover and pressed reads
// as brighter.
constexpr engine::Color kRim{kAccent.r, kAccent.g, kAccent.b, 0.55f};
constexpr engine::Color kShine{1, 1, 1, 0.10f};
constexpr engine::Color kHoverShine{1, 1, 1, 0.18f};
constexpr engine::Color kDisabledRim{1, 1, 1, 0.12f};
constexpr engine::Color kNone{0, 0, 0, 0};

engine::Look Face(SizeLook size, engine::Color fill, engine::Color rim, engine::Color shine) {
    engine::Look look;
    look.color = fill;
    look.shape = {size.radius, rim, size.rimWidth, shine};
    return look;
}

}  // namespace

// The tile test comes first, so height alone never makes a pill: 300 x 200 is Small (300 < 360),
// 400 x 200 Large, 400 x 100 Medium.
ButtonSize ButtonSizeOf(engine::Rect rect) {
    if (rect.w < rect.h * kTileAspect) return ButtonSize::Small;
    return rect.h >= kLargeHeight ? ButtonSize::Large : ButtonSize::Medium;
}

// Replaces all four looks whole, so any per-control change to them must come after this call.
void StyleButton(engine::Selectable& control, ButtonSize size) {
    const SizeLook s = LookOf(size);
    control.normal = Face(s, kButton, kRim, kShine);
    control.hover = Face(s, kButtonHover, kAccent, kHoverShine);
    control.pressed = Face(s, kButtonPressed, kAccent, kNone);
    control.disabled = Face(s, kButtonDisabled, kDisabledRim, kNone);
}

}  // namespace style
