// SPDX-License-Identifier: MIT
#pragma once
// A word lettered as a title and lit: a glow of the accent around it, a dark rim, and letters
// that shine like polished metal, pale above their middle and deep blue below it.
#include <memory>
#include <string>
#include <string_view>

#include "tools/language-images/Canvas.h"

// The word at `size` pixels in the font file, on a canvas just large enough for it and its
// glow; nullptr when the font cannot be opened or draws nothing.
std::unique_ptr<Canvas> LitLogo(const std::string& fontFile, std::string_view word, int size);
