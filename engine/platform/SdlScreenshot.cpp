// SPDX-License-Identifier: MIT
// The SDL painter's screenshots: the window's pixels as drawn, bars included, as a PNG.
#include <SDL_image.h>

#include <ostream>

#include "engine/platform/SdlPainterImpl.h"

namespace engine {

bool SdlPainter::Impl::SaveRendered(const std::string& pngPath) {
    // Read without the logical scaling, to get the whole window with its bars.
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
    SDL_RenderSetIntegerScale(renderer, SDL_FALSE);
    if (ok) ok = IMG_SavePNG(s, pngPath.c_str()) == 0;
    if (!ok) log << "window: cannot save screenshot " << pngPath << " (" << SDL_GetError() << ")\n";
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
