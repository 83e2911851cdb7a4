// SPDX-License-Identifier: MIT
// In the browser the fonts are the ones the page puts into /fonts, laid out as Debian installs
// them: the Latin faces preloaded with the page, the Chinese face fetched after its first frame
// (web/fonts.js), which keeps the first visit's download small.
#include <emscripten.h>

#include "engine/render/FontLocator.h"
#include "engine/render/SystemFonts.h"

namespace engine {

bool SystemFaceArriving(const std::string& family) {
    return RequestFor(family).lang == RequestFor("cjk").lang && EM_ASM_INT({ return Module.voltrixFaceArriving(); });
}

std::string SystemFace(const std::string& family) { return FontLocator::FindIn(family, {"/fonts"}); }

}  // namespace engine
