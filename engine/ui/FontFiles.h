// SPDX-License-Identifier: MIT
#pragma once
// Font files read into memory once for the process: every face opened on one (each size the
// measurer keeps, each the painter draws with) reads that copy, where opening the file itself
// had FreeType stream it with a seek and a small read for every table and glyph it loads.
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// `path` at `px` pixels, from the file's bytes (read at its first use); null when the file
// cannot be read or holds no font (TTF_GetError says which). Main thread only.
TTF_Font* OpenFontInMemory(const std::string& path, int px);

}  // namespace engine
