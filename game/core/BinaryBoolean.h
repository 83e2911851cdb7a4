// SPDX-License-Identifier: MIT
#pragma once
// A boolean as the single root object of an MS-NRBF stream (.NET's binary serialisation), the
// form the game's flags have always been stored in.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

class BinaryBoolean {
public:
    static constexpr std::size_t kStreamSize = 53;

    static std::array<std::uint8_t, kStreamSize> Serialize(bool value);
    // The value of a well-formed stream whose root is a System.Boolean; nullopt for anything
    // else, including a valid stream followed by extra bytes.
    static std::optional<bool> Deserialize(std::span<const std::uint8_t> stream);
};
