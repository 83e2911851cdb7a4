// SPDX-License-Identifier: MIT
// The SDL painter's blurred backdrop.
#include <algorithm>
#include <array>
#include <string>

#include "engine/platform/SdlPainterImpl.h"

namespace engine {

namespace {
constexpr int kBlurDownscale = 8;  // the backdrop is drawn at an eighth of the screen's size
constexpr int kBlurPasses = 2;
}  // namespace

bool SdlPainter::Impl::EnsureBlurTargets() {
    if (blurSmall && blurSpare) return true;
    if (!SDL_RenderTargetSupported(renderer)) return false;
    const int w = std::max(1, logicalW / kBlurDownscale), h = std::max(1, logicalH / kBlurDownscale);
    blurSmall = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    blurSpare = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    return blurSmall && blurSpare;
}

// Everything before the blur goes into a small texture (a cheap blur on its own once stretched
// back with linear filtering), which a few passes of averaging with its neighbours soften more.
// Fully opaque, the game view is never drawn at full size at all, and while it is still it is
// not drawn again either (BackdropSchedule).
void SdlPainter::Impl::DrawBlurred(const std::vector<DrawCommand>& commands, size_t blurAt, Color clear) {
    const DrawCommand& blur = commands[blurAt];
    const float opacity = Clamp01(blur.color.a);
    if (opacity < 1)
        for (size_t i = 0; i < blurAt; ++i) Draw(commands[i]);
    if (!EnsureBlurTargets()) {
        WarnOnce("blur", std::string("no render targets (") + SDL_GetError() + "); the backdrop is only darkened");
        FillQuad(std::array<Vec2, 4>{Vec2{blur.rect.x, blur.rect.y},
                                     {blur.rect.x + blur.rect.w, blur.rect.y},
                                     {blur.rect.x + blur.rect.w, blur.rect.y + blur.rect.h},
                                     {blur.rect.x, blur.rect.y + blur.rect.h}}
                     .data(),
                 {0, 0, 0, 0.6f * opacity});
    } else {
        int w = 0, h = 0;
        SDL_QueryTexture(blurSmall, nullptr, nullptr, &w, &h);
        const float scale = static_cast<float>(w) / static_cast<float>(logicalW);
        if (blurSchedule.Remake(ViewFingerprint(commands.data(), blurAt, clear)) || !blurKept)
            blurKept = MakeBlurred(commands, blurAt, clear, scale);
        SDL_SetTextureBlendMode(blurKept, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(blurKept, 255, 255, 255);
        SDL_SetTextureAlphaMod(blurKept, Channel(opacity));
        SDL_FRect src{blur.rect.x * scale, blur.rect.y * scale, blur.rect.w * scale, blur.rect.h * scale};
        SDL_FRect dst{blur.rect.x, blur.rect.y, blur.rect.w, blur.rect.h};
        SDL_Rect srcInt{static_cast<int>(src.x), static_cast<int>(src.y), std::max(1, static_cast<int>(src.w)),
                        std::max(1, static_cast<int>(src.h))};
        SDL_RenderCopyF(renderer, blurKept, &srcInt, &dst);
    }
    for (size_t i = blurAt + 1; i < commands.size(); ++i) Draw(commands[i]);
}

SDL_Texture* SdlPainter::Impl::MakeBlurred(const std::vector<DrawCommand>& commands, size_t blurAt, Color clear,
                                           float scale) {
    int w = 0, h = 0;
    SDL_QueryTexture(blurSmall, nullptr, nullptr, &w, &h);
    SDL_SetRenderTarget(renderer, blurSmall);
    SDL_RenderSetScale(renderer, scale, scale);
    SDL_Color bg = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer);
    for (size_t i = 0; i < blurAt; ++i) Draw(commands[i]);
    SDL_RenderSetScale(renderer, 1, 1);
    SDL_Texture* from = blurSmall;
    SDL_Texture* to = blurSpare;
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        SDL_SetRenderTarget(renderer, to);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(from, SDL_BLENDMODE_ADD);
        SDL_SetTextureColorMod(from, 64, 64, 64);
        const int step = pass + 1;
        const SDL_Point offsets[4] = {{-step, 0}, {step, 0}, {0, -step}, {0, step}};
        for (const SDL_Point& o : offsets) {
            SDL_Rect dst{o.x, o.y, w, h};
            SDL_RenderCopy(renderer, from, nullptr, &dst);
        }
        std::swap(from, to);
    }
    SDL_SetRenderTarget(renderer, nullptr);
    return from;
}

}  // namespace engine
