// SDL_image, opened when an image is first read or written (a headless game reads one only
// when an interface image takes its picture's size): the functions the game calls, each handed
// on to the library's own. Without the library they fail as the library does on a bad file.
#include <SDL.h>
#include <SDL_image.h>

#include "engine/platform/SdlLibraryMissing.h"

namespace {

engine::SharedLibrary& Images() {
    static engine::SharedLibrary library("libSDL2_image-2.0.so.0");
    return library;
}

#define IMAGES(fn) VOLTRIX_LIBRARY_FUNCTION(Images(), fn)

std::nullptr_t Missing() {
    engine::SdlLibraryMissing(Images());
    return nullptr;
}

}  // namespace

extern "C" {

int IMG_Init(int flags) {
    auto* real = IMAGES(IMG_Init);
    return real ? real(flags) : 0;
}

SDL_Surface* IMG_Load(const char* file) {
    auto* real = IMAGES(IMG_Load);
    return real ? real(file) : Missing();
}

SDL_Texture* IMG_LoadTexture(SDL_Renderer* renderer, const char* file) {
    auto* real = IMAGES(IMG_LoadTexture);
    return real ? real(renderer, file) : Missing();
}

int IMG_SavePNG(SDL_Surface* surface, const char* file) {
    auto* real = IMAGES(IMG_SavePNG);
    if (real) return real(surface, file);
    Missing();
    return -1;
}

}  // extern "C"
