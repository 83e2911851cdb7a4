// SPDX-License-Identifier: MIT
// The SDL painter's textures: a font per file and size, a texture per text as drawn (white,
// tinted when drawn) and per image, each given back when it has not been drawn for a while.
#include <SDL_image.h>

#include <algorithm>
#include <ostream>

#include "engine/ResourceFolder.h"
#include "engine/platform/SdlPainterImpl.h"
#include "engine/render/FontLocator.h"
#include "engine/ui/FontFiles.h"

namespace engine {
namespace {

constexpr Uint64 kTextKeepMs = 3000;   // a text not drawn for this long gives its texture back
constexpr Uint64 kFontKeepMs = 10000;  // likewise a font at a size nobody draws any more
constexpr int kMaxFontPx = 512;        // beyond this a glyph texture only wastes memory

}  // namespace

TTF_Font* SdlPainter::Impl::FontFor(const FamilyFace& face, int px, Uint64 now) {
    std::string key = face.path + '#' + std::to_string(px) + (face.emboldened ? "#bold" : "");
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        FontEntry entry;
        entry.font = OpenFontInMemory(face.path, px);
        if (!entry.font)
            WarnOnce("font:" + face.path, "cannot open font " + face.path + " (" + TTF_GetError() + ")");
        else if (face.emboldened)
            TTF_SetFontStyle(entry.font, TTF_STYLE_BOLD);
        it = fonts.emplace(key, entry).first;
    }
    it->second.lastUsed = now;
    return it->second.font;
}

void SdlPainter::Impl::DrawText(const DrawCommand& c) {
    if (c.text.empty() || c.size <= 0 || !ttfReady) return;
    const std::string_view family = c.font.empty() ? std::string_view("sans") : c.font;
    auto fam = familyFaces.find(family);
    if (fam == familyFaces.end()) {
        const std::string name(family);
        fam = familyFaces.emplace(name, FamilyFace{FontLocator::FindOrLatin(name, &log), FontLocator::Emboldened(name)})
                  .first;
        if (fam->second.path.empty())
            WarnOnce("family:" + fam->first, "no font file for family '" + fam->first + "'; its texts are not drawn");
    }
    const FamilyFace& face = fam->second;
    const std::string& path = face.path;
    if (path.empty()) return;

    // Rasterise at the window's real pixel size so text stays sharp however the window is scaled.
    const float scale = OutputScale();
    const int px = std::clamp(static_cast<int>(std::lround(c.size * scale)), 1, kMaxFontPx);
    const Uint64 now = SDL_GetTicks64();
    // Colour is applied as a texture modulation, so a fading or tinted text keeps its texture.
    std::string& key = textKey;
    key.assign(path).append(face.emboldened ? "\nbold\n" : "\n").append(std::to_string(px)).append(1, '\n');
    key.append(1, static_cast<char>('0' + static_cast<int>(c.align))).append(1, '\n').append(c.text);
    auto it = texts.find(key);
    if (it == texts.end()) {
        TextEntry entry;
        if (TTF_Font* font = FontFor(face, px, now)) {
            int wrapAlign = c.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                            : c.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_LEFT;
            TTF_SetFontWrappedAlign(font, wrapAlign);
            const SDL_Color white{255, 255, 255, 255};
            // Lines break only where the text says: the interface has laid them out to fit already.
            SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, c.text.data(), white, 0);
            if (s) {
                entry.texture = SDL_CreateTextureFromSurface(renderer, s);
                entry.w = s->w;
                entry.h = s->h;
                SDL_FreeSurface(s);
                if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            }
        }
        it = texts.emplace(key, entry).first;
    }
    TextEntry& e = it->second;
    e.lastUsed = now;
    if (!e.texture) return;

    SDL_Color col = ToSdl(c.color);
    SDL_SetTextureColorMod(e.texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(e.texture, col.a);
    float w = static_cast<float>(e.w) / scale, h = static_cast<float>(e.h) / scale;
    float x = c.rect.x;
    if (c.align == TextAlign::Center) x += (c.rect.w - w) * 0.5f;
    if (c.align == TextAlign::Right) x += c.rect.w - w;
    float y = c.rect.y + (c.rect.h - h) * 0.5f;
    SDL_FRect dst{x, y, w, h};
    SDL_RenderCopyF(renderer, e.texture, nullptr, &dst);
}

void SdlPainter::Impl::DrawSprite(const DrawCommand& c) {
    if (c.text.empty() || c.rect.w == 0 || c.rect.h == 0) return;
    auto it = sprites.find(c.text);
    if (it == sprites.end()) {
        const std::string name(c.text);
        std::filesystem::path file = ResourceFolder::Find(name);
        SDL_Texture* t = file.empty() ? nullptr : IMG_LoadTexture(renderer, file.c_str());
        if (t)
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        else
            WarnOnce("image:" + name, "cannot load image " + name + " (" +
                                          (file.empty() ? "not in any resource folder" : IMG_GetError()) +
                                          "); it is not drawn");
        it = sprites.emplace(c.text, t).first;
    }
    SDL_Texture* t = it->second;
    if (!t) return;
    SDL_Color col = ToSdl(c.color);
    SDL_SetTextureColorMod(t, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(t, col.a);
    SDL_SetTextureBlendMode(t, ToSdl(c.blend));
    // A negative width or height mirrors the image.
    int flip = SDL_FLIP_NONE;
    Rect r = c.rect;
    if (r.w < 0) {
        r.x += r.w;
        r.w = -r.w;
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (r.h < 0) {
        r.y += r.h;
        r.h = -r.h;
        flip |= SDL_FLIP_VERTICAL;
    }
    SDL_FRect dst{r.x, r.y, r.w, r.h};
    SDL_RenderCopyExF(renderer, t, nullptr, &dst, c.angleDeg, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlPainter::Impl::EvictStale(Uint64 now) {
    for (auto it = texts.begin(); it != texts.end();) {
        if (now - it->second.lastUsed > kTextKeepMs) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = fonts.begin(); it != fonts.end();) {
        // A font that failed to open stays, so it is not retried (and reported) every frame.
        if (it->second.font && now - it->second.lastUsed > kFontKeepMs) {
            TTF_CloseFont(it->second.font);
            it = fonts.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlPainter::Impl::FreeTextures() {
    for (auto& [key, e] : texts)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [key, t] : sprites)
        if (t) SDL_DestroyTexture(t);
    for (auto& [key, f] : fonts)
        if (f.font) TTF_CloseFont(f.font);
}

}  // namespace engine
