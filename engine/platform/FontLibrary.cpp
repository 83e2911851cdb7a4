// SDL_ttf, opened when a text is first measured or lettered rather than with the executable
// (it links the font and shaping libraries, and a tool that never sets a text needs none of
// them): the functions the game and its tools call, each handed on to the library's own.
// Without the library they fail as it does without a font.
#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/platform/SdlLibraryMissing.h"

namespace {

engine::SharedLibrary& Fonts() {
    static engine::SharedLibrary library("libSDL2_ttf-2.0.so.0");
    return library;
}

#define FONTS(fn) VOLTRIX_LIBRARY_FUNCTION(Fonts(), fn)

int Missing() { return engine::SdlLibraryMissing(Fonts()); }

}  // namespace

extern "C" {

int TTF_Init(void) {
    auto* real = FONTS(TTF_Init);
    return real ? real() : Missing();
}

int TTF_WasInit(void) {
    auto* real = FONTS(TTF_WasInit);
    return real ? real() : 0;
}

void TTF_Quit(void) {
    if (auto* real = FONTS(TTF_Quit)) real();
}

TTF_Font* TTF_OpenFont(const char* file, int ptsize) {
    auto* real = FONTS(TTF_OpenFont);
    if (real) return real(file, ptsize);
    Missing();
    return nullptr;
}

void TTF_CloseFont(TTF_Font* font) {
    if (auto* real = FONTS(TTF_CloseFont)) real(font);
}

int TTF_SetFontSize(TTF_Font* font, int ptsize) {
    auto* real = FONTS(TTF_SetFontSize);
    return real ? real(font, ptsize) : Missing();
}

void TTF_SetFontOutline(TTF_Font* font, int outline) {
    if (auto* real = FONTS(TTF_SetFontOutline)) real(font, outline);
}

void TTF_SetFontWrappedAlign(TTF_Font* font, int align) {
    if (auto* real = FONTS(TTF_SetFontWrappedAlign)) real(font, align);
}

int TTF_FontHeight(const TTF_Font* font) {
    auto* real = FONTS(TTF_FontHeight);
    return real ? real(font) : 0;
}

int TTF_FontLineSkip(const TTF_Font* font) {
    auto* real = FONTS(TTF_FontLineSkip);
    return real ? real(font) : 0;
}

int TTF_GlyphIsProvided32(TTF_Font* font, Uint32 ch) {
    auto* real = FONTS(TTF_GlyphIsProvided32);
    return real ? real(font, ch) : 0;
}

int TTF_SizeUTF8(TTF_Font* font, const char* text, int* w, int* h) {
    auto* real = FONTS(TTF_SizeUTF8);
    return real ? real(font, text, w, h) : Missing();
}

SDL_Surface* TTF_RenderUTF8_Blended(TTF_Font* font, const char* text, SDL_Color fg) {
    auto* real = FONTS(TTF_RenderUTF8_Blended);
    if (real) return real(font, text, fg);
    Missing();
    return nullptr;
}

SDL_Surface* TTF_RenderUTF8_Blended_Wrapped(TTF_Font* font, const char* text, SDL_Color fg, Uint32 wrapLength) {
    auto* real = FONTS(TTF_RenderUTF8_Blended_Wrapped);
    if (real) return real(font, text, fg, wrapLength);
    Missing();
    return nullptr;
}

}  // extern "C"
