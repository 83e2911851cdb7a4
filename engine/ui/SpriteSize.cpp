// SPDX-License-Identifier: MIT
#include "engine/ui/SpriteSize.h"

#include <SDL_image.h>

#include <array>
#include <fstream>

#include "engine/ResourceFolder.h"

namespace engine {

namespace {

// The signature, then the IHDR chunk: its length and name, then width and height, big-endian.
constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// 8 bytes of signature, 4 of length, 4 of name, then 4 each for width and height.
constexpr std::size_t kPngHeaderBytes = 24;

std::uint32_t BigEndian(const unsigned char* p) {
    // Widened before the shift, as a top byte of 0x80 or more would overflow a signed int. Bytes
    // 0, 0, 1, 44 give 300.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::optional<Vec2> PngHeaderSize(const std::filesystem::path& file) {
    std::array<unsigned char, kPngHeaderBytes> head{};
    std::ifstream in(file, std::ios::binary);
    // A file shorter than the header fails here, and SpriteSize then tries to load it.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    if (!std::equal(kPngSignature.begin(), kPngSignature.end(), head.begin())) return std::nullopt;
    const std::uint32_t w = BigEndian(&head[16]), h = BigEndian(&head[20]);
    if (w == 0 || h == 0) return std::nullopt;
    return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

std::optional<Vec2> LoadedSize(const std::filesystem::path& file) {
    // Decodes the whole image just for its size, so it is used only when the header gives none.
    SDL_Surface* s = IMG_Load(file.string().c_str());
    if (!s) return std::nullopt;
    const Vec2 size{static_cast<float>(s->w), static_cast<float>(s->h)};
    SDL_FreeSurface(s);
    return size;
}

}  // namespace

std::optional<Vec2> SpriteSize(std::string_view sprite) {
    const std::filesystem::path file = ResourceFolder::Find(sprite);
    if (file.empty()) return std::nullopt;
    if (auto size = PngHeaderSize(file)) return size;
    return LoadedSize(file);
}

Rect FitInside(Rect box, Vec2 size) {
    // Nothing to scale by, and a zero size would divide by zero: the box comes back unchanged.
    if (size.x <= 0 || size.y <= 0 || box.w <= 0 || box.h <= 0) return box;
    // The tighter axis decides: 200 by 100 in a box of 100 by 100 scales by 0.5 to 100 by 50,
    // placed 25 below the box's top.
    const float scale = std::min(box.w / size.x, box.h / size.y);
    const float w = size.x * scale, h = size.y * scale;
    return {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
}

}  // namespace engine
