#pragma once
// SDL's companion libraries report a failure through SDL_GetError: one that could not be opened
// says there what is missing, and its functions return -1 (or null) as on any other failure.
#include <SDL.h>

#include "engine/platform/SharedLibrary.h"

namespace engine {

inline int SdlLibraryMissing(SharedLibrary& library) {
    SDL_SetError("%s", library.problem().c_str());
    return -1;
}

}  // namespace engine
