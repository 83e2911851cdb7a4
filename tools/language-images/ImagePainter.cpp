// SPDX-License-Identifier: MIT
#include "tools/language-images/ImagePainter.h"

#include "scenes/SceneStyle.h"

namespace {

using engine::Color;

constexpr Color kLaserRed{1.0f, 0.15f, 0.2f, 1};
constexpr Color kRedHalo{1.0f, 0.15f, 0.2f, 0.35f};
constexpr Color kShadow = style::kBackground;

struct Look {
    int width, height;
    PixelRect box;  // where the words go
    LetteringStyle lettering;
};

Look LookOf(ImageKind kind) {
    switch (kind) {
        case ImageKind::Logo: return {900, 220, {20, 10, 860, 200}, {style::kAccent, kShadow, 0.08f, 150, 40}};
        case ImageKind::Label: return {560, 110, {10, 5, 540, 100}, {style::kText, kShadow, 0.06f, 80, 24}};
        case ImageKind::ItemTitle: return {640, 100, {10, 5, 620, 90}, {style::kCrystalYellow, kShadow, 0.06f, 70, 22}};
        case ImageKind::Bar: return {1000, 110, {40, 12, 920, 86}, {style::kAccent, kShadow, 0, 64, 24}};
        // Only the words: the control under them draws the button's face and its looks.
        case ImageKind::Button: return {520, 170, {60, 25, 400, 120}, {style::kText, kShadow, 0, 84, 24}};
        // The bar keeps its right end clear for the lamp that shows the chosen scheme.
        case ImageKind::WideButton: return {1000, 160, {40, 25, 820, 110}, {style::kText, kShadow, 0, 60, 22}};
        case ImageKind::Balloon: return {900, 520, {50, 30, 800, 130}, {style::kCrystalYellow, kShadow, 0.05f, 72, 24}};
        case ImageKind::TallBalloon:
            return {900, 880, {50, 40, 800, 160}, {style::kCrystalYellow, kShadow, 0.05f, 84, 24}};
        case ImageKind::Tutorial: return {800, 600, {50, 420, 700, 150}, {style::kText, kShadow, 0.06f, 84, 28}};
        case ImageKind::RedGlow: return {900, 140, {20, 10, 860, 120}, {kLaserRed, kRedHalo, 0.16f, 90, 24}};
        case ImageKind::LoadingBar: return {900, 130, {40, 15, 820, 100}, {style::kBackground, kShadow, 0, 70, 24}};
    }
    return {};
}

// The shape behind the words.
void PaintBackdrop(Canvas& canvas, ImageKind kind) {
    PixelRect all{0, 0, canvas.Width(), canvas.Height()};
    switch (kind) {
        case ImageKind::Bar:
        case ImageKind::WideButton: canvas.FramedPanel(all, style::kSmallFrameRadius); break;
        case ImageKind::Balloon:
        case ImageKind::TallBalloon:
        case ImageKind::Tutorial: canvas.FramedPanel(all, style::kFrameRadius); break;
        case ImageKind::LoadingBar: canvas.FillRoundedRect(all, 30, style::kCrystalYellow); break;
        default: break;
    }
}

// Where the pictogram goes: above the words on a card, in place of a title a balloon lacks.
PixelRect PictureArea(const Look& look, ImageKind kind) {
    // For the 800 by 600 card this is {60, 40, 680, 360}: it ends at y = 400, 20 pixels above the
    // words at 420.
    if (kind == ImageKind::Tutorial) return {60, 40, look.width - 120, look.box.y - 60};
    return look.box;
}

}  // namespace

std::unique_ptr<Canvas> PaintImage(const ImageDesign& design, std::string_view words, Lettering& lettering) {
    Look look = LookOf(design.kind);
    auto canvas = std::make_unique<Canvas>(look.width, look.height);
    PaintBackdrop(*canvas, design.kind);
    DrawPictogram(*canvas, design.pictogram, PictureArea(look, design.kind));
    // Empty words skip the lettering, which lets a design with only a pictogram succeed. When Draw
    // fails, the half-painted canvas is released by its unique_ptr.
    if (!words.empty() && !lettering.Draw(*canvas, look.box, words, look.lettering)) return nullptr;
    return canvas;
}
