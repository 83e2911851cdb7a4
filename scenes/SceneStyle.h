#pragma once
// The look shared by the scenes: colours and the logical screen the layout is made for.
#include "engine/Math.h"

namespace style {
constexpr float kScreenWidth = 1080;
constexpr float kScreenHeight = 1920;
constexpr engine::Color kBackground{0.03f, 0.04f, 0.10f, 1};
constexpr engine::Color kAccent{0.20f, 0.85f, 1.00f, 1};
constexpr engine::Color kCrystalYellow{1.00f, 0.84f, 0.20f, 1};
constexpr engine::Color kText{0.92f, 0.95f, 1.00f, 1};
constexpr engine::Color kPanel{0.08f, 0.10f, 0.20f, 0.85f};
}  // namespace style
