// SPDX-License-Identifier: MIT
#pragma once
// Base64 with the standard alphabet and "=" padding, no line breaks (RFC 4648, section 4).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string Base64Encode(std::span<const std::uint8_t> bytes);

// Strict: the length is a multiple of 4, only alphabet characters before at most two "=",
// and the unused low bits of the last character are zero, so every text decodes from exactly
// one encoding. Anything else is nullopt.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace engine
