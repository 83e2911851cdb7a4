// SPDX-License-Identifier: MIT
#pragma once
// Paints one language image of a kind with its words, in the game's colours.
#include <memory>
#include <string_view>

#include "tools/language-images/Canvas.h"
#include "tools/language-images/ImageDesigns.h"
#include "tools/language-images/Lettering.h"

// nullptr when the words do not fit the image's lettering box.
std::unique_ptr<Canvas> PaintImage(const ImageDesign& design, std::string_view words, Lettering& lettering);
