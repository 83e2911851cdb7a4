// SPDX-License-Identifier: MIT
// In the browser the fonts are the ones the page preloads into /fonts (cmake/Web.cmake), laid
// out as Debian installs them.
#include "engine/render/FontLocator.h"
#include "engine/render/SystemFonts.h"

namespace engine {

std::string SystemFace(const std::string& family) { return FontLocator::FindIn(family, {"/fonts"}); }

}  // namespace engine
