// SPDX-License-Identifier: MIT
#pragma once
// A sprite file's own size in pixels, read from its header (a PNG's) or, for another format,
// by loading it: what an image needs to keep the sprite's proportions.
#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace engine {

// Empty when the file is missing or unreadable.
std::optional<Vec2> SpriteSize(std::string_view sprite);

// The largest rectangle of the proportions of `size` inside `box`, centred in it.
Rect FitInside(Rect box, Vec2 size);

}  // namespace engine
